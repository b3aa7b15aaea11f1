#include "wildlife/hazards/electric_matrix.h"

#include "platform/core/world.h"
#include "platform/media/material.h"

void ElectricMatrix::Start() {
    if (!myTransform) myTransform = &transform();
    if (myLineRenderer) myLineRenderer->SetPositionCount(int(beamPoints.size()));
}

void ElectricMatrix::FixedUpdate() {
    if (myTransform) myTransform->Rotate(pl::Vector3::up(), rotationSpeed, pl::Space::World);
    if (!myLineRenderer) return;
    float length = 0;
    // A point gone from the scene leaves the line where it last was, and adds no length.
    for (size_t i = 0; i < beamPoints.size() && int(i) < myLineRenderer->positionCount(); ++i) {
        if (!beamPoints[i]) continue;
        const pl::Vector3 p = beamPoints[i]->position();
        if (i > 0 && beamPoints[i - 1]) length += pl::Vector3::Distance(beamPoints[i - 1]->position(), p);
        myLineRenderer->SetPosition(int(i), p);
    }
    pl::Material* mat = myLineRenderer->material();
    if (!mat) return;
    // A length scale of zero or less would stretch the texture to nothing: the last scale stays.
    if (textureLengthScale > 0) mat->SetMainTextureScale({length / textureLengthScale, 1});
    pl::Vector2 offset = mat->mainTextureOffset();
    offset.x -= world().time().deltaTime() * textureScrollSpeed;
    mat->SetMainTextureOffset(offset);
}

void ElectricMatrix::Register(pl::TypeBuilder<ElectricMatrix>& t) {
    t.Field("myLineRenderer", &ElectricMatrix::myLineRenderer);
    t.Field("beamPoints", &ElectricMatrix::beamPoints);
    t.Field("textureScrollSpeed", &ElectricMatrix::textureScrollSpeed);
    t.Field("textureLengthScale", &ElectricMatrix::textureLengthScale);
    t.Field("rotationSpeed", &ElectricMatrix::rotationSpeed);
    t.Field("myTransform", &ElectricMatrix::myTransform);
    t.Field("beamColliderLayers", &ElectricMatrix::beamColliderLayers);
}
