/*
 * Writes small particle files into the test's folder, loads them as Particles and reads the result
 * off the drawn pixels. The text is put together from key and value pairs, so a test states just
 * the settings it cares about and leaves the rest to the defaults. Files must be written before
 * the Particles that name them are made.
 */
#include "tests/engine/stage.h"

namespace engine::test {
namespace {

std::string particle_file(const std::string& keys) {
    return "<plist version=\"1.0\"><dict><key>pictures</key><array><string>blue.png</string></array>" + keys +
           "</dict></plist>";
}

std::string number(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><real>" + value + "</real>";
}

const std::string jet = number("angle", "0") + number("angle_spread", "0") + number("size", "6") + number("fade", "0");

using Sparks = Stage;

TEST_F(Sparks, AParticleFliesFallsAndDies) {
    write("p.plist", particle_file(jet + number("burst", "1") + "<key>gravity_y</key><integer>-160</integer>"));
    scene().add(std::make_unique<Particles>("p.plist"))->set_position({10, 90});
    run_frames(30);
    // In half a second gravity pulls the particle down by 160 * 0.5² / 2 = 20, from 90 to 70,
    // while it flies 50 to the right. After a full second it would be at {110, 10}, still in the
    // window, so a black screen means that it has died.
    EXPECT_EQ(colour_at({60, 70}), blue);
    run_frames(30);
    EXPECT_THAT(screen().pixels, testing::Each(black));
}

TEST_F(Sparks, AStreamLastsForTheDurationThatTheGameSets) {
    write("p.plist", particle_file(jet + number("rate", "60")));
    auto* brief = scene().add(std::make_unique<Particles>("p.plist"));
    auto* endless = scene().add(std::make_unique<Particles>("p.plist"));
    brief->set_position({0, 20});
    brief->set_duration(0.5);
    endless->set_position({0, 80});
    endless->set_duration(Particles::endless);
    run_frames(50);
    // The brief stream stopped at frame 30, so its youngest particle is 20 frames old and some 33
    // points out: x 10 is already empty while x 60 is not.
    EXPECT_EQ(colour_at({10, 20}), black);
    EXPECT_EQ(colour_at({60, 20}), blue);
    run_frames(36000);
    EXPECT_EQ(colour_at({60, 20}), black);
    EXPECT_EQ(colour_at({60, 80}), blue);
}

TEST_F(Sparks, AMalformedFileShowsNothing) {
    for (const std::string& text : {std::string(), particle_file(jet).substr(0, 60),
                                    std::string("<plist><array/></plist>"), particle_file(number("rate", "90000")),
                                    particle_file(number("life", "0")), particle_file(number("size", "nan")),
                                    particle_file("<key>colours</key><array><string>pink</string></array>")}) {
        // A fresh runtime starts with an empty list of missing files, so the one entry expected
        // below belongs to this text.
        restart({200, 100});
        write("p.plist", text);
        scene().add(std::make_unique<Particles>("p.plist"));
        run_frames(5);
        EXPECT_THAT(screen().pixels, testing::Each(black));
        EXPECT_THAT(assets().missing(), ElementsAre("p.plist")) << text;
    }
}

} // namespace
} // namespace engine::test
