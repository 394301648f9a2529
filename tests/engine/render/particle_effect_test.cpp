/*
 * Plays particle effects on a stepped clock and checks when, and how often, they report that they
 * stopped. One test compares the moment of the report with a time worked out from the emitter, the
 * other switches a copied effect off and on.
 */
#include "engine/render/particle_effect.h"

#include "tests/support/engine_test.h"

namespace {

using ParticleEffectTest = EngineTest;

TEST_F(ParticleEffectTest, ReportsOnceThatItStoppedWhenItsLastParticleMustBeGone) {
    struct Case {
        ParticleEmitter emitter;
        bool loops, stop, clear;
        double stopsAt;
    };
    const ParticleEmitter burst{.delay = 0.25f, .burst = 3, .life = {1, 2}};
    const ParticleEmitter steady{.rate = 10, .life = {1, 2}};
    // The end is the last emission plus the longest life of 2: the burst gives 0.25 + 2 = 2.25,
    // and stopping the steady emitter at 0.5 gives 2.5. Clearing as well leaves nothing to wait
    // for, hence 0.5. Clearing a loop without stopping it lets it emit on, and -1 stands for no
    // report.
    for (const Case& c :
         {Case{burst, false, false, false, 2.25}, Case{steady, false, false, false, 3},
          Case{steady, true, true, false, 2.5}, Case{steady, true, true, true, 0.5},
          Case{steady, true, false, true, -1}}) {
        auto& effect = SceneObject::Create().Add<ParticleEffect>();
        effect.emitters = {c.emitter};
        effect.loops = c.loops;
        std::vector<double> stops;
        effect.stopped.Add(
            [&stops, start = Clock::Now()] { stops.push_back(Clock::Now() - start); });
        effect.Play();
        host->Run(0.5);
        if (c.stop) effect.Stop();
        if (c.clear) effect.Clear();
        host->Run(5);

        ASSERT_EQ(stops.size(), c.stopsAt < 0 ? 0 : 1) << c.stopsAt;
        if (!stops.empty()) EXPECT_NEAR(stops[0], c.stopsAt, 0.04);
        effect.Object().DestroyNow();
    }
}

TEST_F(ParticleEffectTest, APooledEffectEndsQuietlyAndPlaysAgainWhenEnabled) {
    auto& source = SceneObject::CreateTemplate("Puff").Add<ParticleEffect>();
    source.emitters = {{.burst = 1}};
    ParticleEffect& effect = Copy(source);
    int stops = 0;
    effect.stopped.Add([&] { ++stops; });

    effect.Object().SetActive(false);
    host->Run(2);
    EXPECT_EQ(stops, 0);
    // Nothing here calls Play; becoming active is enough to start the effect afresh.
    effect.Object().SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
    host->Run(2);
    EXPECT_EQ(stops, 1);
}

}  // namespace
