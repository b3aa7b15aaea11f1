// Any bytes as a terrain: the first ones choose its fields (size, resolution, noise, shapes and
// layers, any float among them), the rest are its heightmap file, read when the input says so. The
// terrain builds, collides with a falling ball and answers height, steepness and layer queries;
// every height lies within the built size.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_require.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/terrain.h"
#include "platform/physics/terrain_collider.h"

namespace {

// Mostly a designer's range, now and then any finite float (scene files refuse NaN and infinities).
float AnyFloat(FuzzedDataProvider& in, float lo, float hi) {
    if (in.ConsumeIntegralInRange(0, 7) == 0) {
        const float any = std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
        return std::isfinite(any) ? any : 3.4e38f;
    }
    return in.ConsumeFloatingPointInRange(lo, hi);
}

pl::Vector2 AnyPoint(FuzzedDataProvider& in) {
    return {AnyFloat(in, -100, 600), AnyFloat(in, -100, 600)};
}

// The file the terrain reads, as a name under a root the terrain accepts as its assets folder.
struct MemoryFile {
    int fd = ::memfd_create("heightmap", MFD_CLOEXEC);
    ~MemoryFile() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    pl::World world;
    pl::GameObject& ground = world.CreateObject("Terrain");
    pl::Terrain& t = ground.AddComponent<pl::Terrain>();
    t.size = {AnyFloat(in, -10, 1000), AnyFloat(in, -10, 200), AnyFloat(in, -10, 1000)};
    t.resolution = in.ConsumeIntegralInRange(-4, 70);
    t.seed = in.ConsumeIntegral<int>();
    t.baseHeight = AnyFloat(in, -50, 100);
    t.noiseAmplitude = AnyFloat(in, -50, 100);
    t.noiseScale = AnyFloat(in, -10, 500);
    t.noiseOctaves = in.ConsumeIntegralInRange(-2, 20);
    t.noisePersistence = AnyFloat(in, -2, 2);
    for (int i = in.ConsumeIntegralInRange(0, 4); i > 0; --i) {
        pl::TerrainShape s;
        s.kind = in.PickValueInArray({"hill", "plateau", "basin", "flatten", "cliff"});
        s.center = AnyPoint(in);
        s.radius = AnyFloat(in, -10, 300);
        s.height = AnyFloat(in, -50, 200);
        s.falloff = AnyFloat(in, -10, 100);
        t.shapes.push_back(s);
    }
    for (int i = in.ConsumeIntegralInRange(0, 3); i > 0; --i) {
        pl::TerrainLayer l;
        l.name = "layer" + std::to_string(i);
        l.minHeight = AnyFloat(in, -10, 100);
        l.maxHeight = AnyFloat(in, -10, 200);
        l.minSteepness = AnyFloat(in, -10, 90);
        l.maxSteepness = AnyFloat(in, 0, 100);
        l.blend = AnyFloat(in, -1, 10);
        l.steepnessBlend = AnyFloat(in, -1, 10);
        t.layers.push_back(l);
    }
    MemoryFile file;
    if (in.ConsumeBool() && file.fd >= 0) {
        const std::string bytes = in.ConsumeRemainingBytesAsString();
        if (::write(file.fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return 0;
        world.Service<pl::PhysicsWorld>().assetRoot = "/proc/self/fd";
        t.heightmapPath = std::to_string(file.fd);
    }
    t.Rebuild();
    ground.AddComponent<pl::TerrainCollider>();

    const pl::Vector3 built = t.builtSize();
    for (int iz = 0; iz < t.sampleCount(); ++iz)
        for (int ix = 0; ix < t.sampleCount(); ++ix) {
            const float h = t.HeightAt(ix, iz);
            fuzzreq::Require(h >= 0 && h <= built.y);
        }

    pl::GameObject& ball = world.CreateObject("Ball");
    ball.transform().SetPosition({built.x / 2, built.y + 5, built.z / 2});
    ball.AddComponent<pl::SphereCollider>();
    ball.AddComponent<pl::Rigidbody>();
    for (int i = 0; i < 5; ++i) world.Frame(1.0f / 30.0f);

    for (const pl::Vector3 p :
         {pl::Vector3{0, 0, 0}, ball.transform().position(), pl::Vector3{built.x * 0.3f, 0, built.z * 0.7f},
          pl::Vector3{-1e30f, 0, 1e30f}}) {
        const float h = t.SampleHeight(p);
        fuzzreq::Require(!(h < 0) && !(h > built.y));
        t.GetSteepness(p);
        t.SampleNormal(p);
        t.GetDominantLayer(p);
        float sum = 0;
        for (float w : t.GetLayerWeights(p)) sum += w;
        fuzzreq::Require(t.layers.empty() || std::isnan(sum) || std::fabs(sum - 1) < 1e-3f);
    }
    return 0;
}
