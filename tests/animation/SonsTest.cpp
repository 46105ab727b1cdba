// The generators' sound tools: the level measure, the normalisation and the WAVE writer.
#include "animation/tools/Medias.h"

#include "tests/common/RepertoireTemporaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace medias;

// `secondes` of a sine of frequency `f` and amplitude `a`, on every channel.
Son Sinus(int canaux, int frequence, double f, double a, double secondes)
{
    Son s(canaux, frequence, 16, secondes);
    for (size_t i = 0; i < s.Longueur(); ++i)
        for (int c = 0; c < canaux; ++c)
            s.echantillons[c][i] = float(a * std::sin(2 * Pi * f * double(i) / frequence));
    return s;
}

TEST(Sons, SinesMeasureTheirLevelWithTheAWeightingCurve)
{
    // Amplitude 0.5: peak -6.0 dB, RMS -9.0 dB; the A curve gives 0 dB at 1 kHz, -30.2 dB at
    // 50 Hz, -19.1 dB at 100 Hz, +1.2 dB at 2 kHz, +1.0 dB at 4 kHz, -0.5 dB at 7 kHz and
    // -2.5 dB at 10 kHz.
    const struct {
        int frequence;
        double f, ponderation, tolerance;
    } cas[] = {
        {22050, 1000, 0.0, 0.05}, {44100, 1000, 0.0, 0.05}, {22050, 100, -19.1, 0.2}, {22050, 50, -30.2, 0.3},
        {22050, 2000, 1.2, 0.15}, {22050, 4000, 1.0, 0.45}, {22050, 7000, -0.5, 0.2}, {44100, 4000, 1.0, 0.2},
        {44100, 10000, -2.5, 0.2},
    };
    for (const auto& c : cas) {
        const Niveaux n = Mesurer(Sinus(1, c.frequence, c.f, 0.5, 0.5));
        EXPECT_NEAR(n.crete, -6.02, 0.01) << c.f << " Hz at " << c.frequence;
        EXPECT_NEAR(n.efficace, -9.03, 0.05) << c.f << " Hz at " << c.frequence;
        EXPECT_NEAR(n.fort50, -9.03 + c.ponderation, c.tolerance) << c.f << " Hz at " << c.frequence;
    }
}

TEST(Sons, AMonoSoundAndItsCopyOnBothChannelsMeasureTheSame)
{
    const Niveaux mono = Mesurer(Sinus(1, 22050, 700, 0.3, 0.3));
    const Niveaux stereo = Mesurer(Sinus(2, 22050, 700, 0.3, 0.3));
    EXPECT_NEAR(stereo.fort50, mono.fort50, 1e-9);
    EXPECT_NEAR(stereo.efficace, mono.efficace, 1e-9);
    // On one channel only: half the power.
    Son gauche = Sinus(2, 22050, 700, 0.3, 0.3);
    gauche.echantillons[1].assign(gauche.Longueur(), 0.0f);
    EXPECT_NEAR(Mesurer(gauche).fort50, mono.fort50 - 3.01, 0.01);
}

TEST(Sons, TheLoudestFiftyMillisecondsDecide)
{
    // A quiet second with a loud burst in it: the burst sets the level, whatever its place.
    for (double debut : {0.0, 0.4, 0.9}) {
        Son s = Sinus(1, 22050, 1000, 0.05, 1.0);
        for (size_t i = size_t(debut * 22050); i < size_t((debut + 0.1) * 22050); ++i)
            s.echantillons[0][i] = float(0.5 * std::sin(2 * Pi * 1000 * double(i) / 22050));
        EXPECT_NEAR(Mesurer(s).fort50, -9.03, 0.1) << debut;
    }
    // A burst of 20 ms counts over 50 ms: 4 dB lower; a sound shorter than 50 ms as well.
    Son court = Sinus(1, 22050, 1000, 0.05, 1.0);
    for (size_t i = 11025; i < 11025 + 441; ++i)
        court.echantillons[0][i] = float(0.5 * std::sin(2 * Pi * 1000 * double(i) / 22050));
    EXPECT_NEAR(Mesurer(court).fort50, -9.03 + 10 * std::log10(0.4), 0.15);
    EXPECT_NEAR(Mesurer(Sinus(1, 22050, 1000, 0.5, 0.02)).fort50, -9.03 + 10 * std::log10(0.4), 0.15);
    EXPECT_EQ(Mesurer(Sinus(1, 22050, 1000, 0.0, 0.2)).fort50, -std::numeric_limits<double>::infinity());
}

TEST(Sons, NormalisingBringsTheLoudnessToTheTargetWithPeaksUnderTheLimit)
{
    // A quiet tone, a loud one, and a tone with a spike that the limiter has to cut.
    Son avecPointe = Sinus(1, 22050, 800, 0.1, 1.0);
    for (size_t i = 5000; i < 5010; ++i)
        avecPointe.echantillons[0][i] = float(0.35 * (i % 2 ? 1 : -1));
    Son sons[] = {Sinus(1, 22050, 800, 0.01, 0.5), Sinus(2, 44100, 300, 0.99, 0.5), avecPointe};
    for (Son& s : sons) {
        ASSERT_TRUE(Normaliser(s, "test"));
        const Niveaux n = Mesurer(s);
        EXPECT_NEAR(n.fort50, NiveauCible, 0.05);
        EXPECT_LE(n.crete, CreteMaximale + 1e-4);
    }
    // The spike was cut, the tone around it left as it was.
    EXPECT_NEAR(Mesurer(sons[2]).crete, CreteMaximale, 0.01);
    EXPECT_NEAR(sons[2].echantillons[0][1000] / avecPointe.echantillons[0][1000],
                sons[2].echantillons[0][20000] / avecPointe.echantillons[0][20000], 1e-5);
}

TEST(Sons, NormalisingRefusesSilenceAndPeaksTooFarOverTheLoudness)
{
    // A faint tone with a loud click: its peak stands 40 dB over its loudness.
    Son pointe = Sinus(1, 22050, 800, 0.005, 0.5);
    pointe.echantillons[0][3000] = 0.5f;
    Son silence(1, 22050, 8, 0.3);
    for (Son* s : {&pointe, &silence}) {
        const std::vector<float> avant = s->echantillons[0];
        EXPECT_FALSE(Normaliser(*s, "test"));
        EXPECT_EQ(s->echantillons[0], avant);
    }
}

TEST(Sons, TheWriterRefusesASampleBeyondFullScale)
{
    RepertoireTemporaire dossier;
    const float hors[] = {1.0001f, -1.0001f, 4.0f, std::numeric_limits<float>::quiet_NaN()};
    for (int bits : {8, 16})
        for (float v : hors) {
            Son s(2, 22050, bits, 0.01);
            s.echantillons[1][100] = v;
            const std::string chemin = dossier.Fichier("hors.wav");
            EXPECT_FALSE(EcrireWAV(chemin, s)) << v;
            EXPECT_FALSE(FichierExiste(chemin)) << v;
        }
}

TEST(Sons, TheWriterKeepsEverySampleUpToFullScale)
{
    RepertoireTemporaire dossier;
    for (int bits : {8, 16}) {
        Son s(2, 22050, bits, 0.01);
        const float valeurs[] = {1.0f, -1.0f, 0.5f, -0.25f, 0.0f};
        for (size_t i = 0; i < s.Longueur(); ++i) {
            s.echantillons[0][i] = valeurs[i % 5];
            s.echantillons[1][i] = -valeurs[(i + 1) % 5];
        }
        const std::string chemin = dossier.Fichier("son.wav");
        ASSERT_TRUE(EcrireWAV(chemin, s));
        Son lu(1, 8000, 8, 0);
        ASSERT_TRUE(LireWAV(chemin, lu));
        EXPECT_EQ(lu.canaux, 2);
        EXPECT_EQ(lu.frequence, 22050);
        EXPECT_EQ(lu.bits, bits);
        ASSERT_EQ(lu.Longueur(), s.Longueur());
        const double pas = bits == 8 ? 0.5 / 127 : 0.5 / 32767;
        for (int c = 0; c < 2; ++c)
            for (size_t i = 0; i < s.Longueur(); ++i)
                ASSERT_NEAR(lu.echantillons[c][i], s.echantillons[c][i], pas) << bits << " bits, " << c << ", " << i;
    }
}

// A mono 16-bit WAVE file of `n` samples: the RIFF header, a 16-byte "fmt " chunk and the
// "data" chunk, 44 bytes before the samples.
std::vector<uint8_t> FichierWAV(uint32_t n)
{
    std::vector<uint8_t> o;
    auto balise = [&](const char* b) { o.insert(o.end(), b, b + 4); };
    auto mot16 = [&](uint32_t v) {
        o.push_back(uint8_t(v));
        o.push_back(uint8_t(v >> 8));
    };
    auto mot32 = [&](uint32_t v) {
        mot16(v & 0xFFFF);
        mot16(v >> 16);
    };
    balise("RIFF");
    mot32(36 + 2 * n);
    balise("WAVE");
    balise("fmt ");
    mot32(16);
    mot16(1);  // PCM
    mot16(1);
    mot32(22050);
    mot32(44100);
    mot16(2);
    mot16(16);
    balise("data");
    mot32(2 * n);
    for (uint32_t i = 0; i < n; ++i)
        mot16(uint32_t(int16_t(i * 97)) & 0xFFFF);
    return o;
}

TEST(Sons, TheDecoderRefusesAFileCutShort)
{
    // Every cut is given as a shorter length of the whole file's bytes: a decoder that read past
    // the length would find the samples there.
    const std::vector<uint8_t> entier = FichierWAV(100);
    Son son(1, 8000, 8, 0);
    ASSERT_TRUE(DecoderWAV(entier.data(), entier.size(), son));
    EXPECT_EQ(son.frequence, 22050);
    EXPECT_EQ(son.bits, 16);
    ASSERT_EQ(son.Longueur(), 100u);
    EXPECT_NEAR(son.echantillons[0][99], int16_t(99 * 97) / 32767.0, 1e-6);
    const struct {
        const char* nom;
        size_t longueur;
    } cas[] = {
        {"one byte short", entier.size() - 1},
        {"inside a sample", 44 + 101},
        {"after half the samples", 44 + 100},
        {"after the data chunk's header", 44},
        {"inside the data chunk's header", 40},
        {"inside the format chunk", 30},
    };
    for (const auto& c : cas) {
        Son lu(1, 8000, 8, 0);
        EXPECT_FALSE(DecoderWAV(entier.data(), c.longueur, lu)) << c.nom;
    }
}

}
