/*
 * Checks the defaults of the exporter's options and that setting one leaves the others alone.
 * Flags and texts are listed in tables of getter and setter pointers, and for each entry a fresh
 * options object is changed once and then read through the whole table. That way a setter that
 * writes to the wrong field fails for both fields concerned. The last test is about ownership: the
 * options keep a copy of the flatten settings, not the caller's object.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "step_consumer_options.h"

namespace corvane {
namespace {

using Options = STEPConsumerOptions;

TEST(Options, StartWithTheDocumentedDefaults) {
    const Options options;
    // The enumerations are compared by number, so reordering their values fails here even if the
    // default keeps its name.
    EXPECT_EQ(static_cast<int>(options.ApplicationProtocal()), 2);
    EXPECT_EQ(static_cast<int>(options.ConsumeGeometricSet()), 1);
    EXPECT_EQ(static_cast<int>(options.PMIGraphicPresentation()), 2);
    EXPECT_EQ(options.Tolerance(), 0.001);
    EXPECT_FALSE(options.KeepNestingInConsumingGeometricSet());
    EXPECT_EQ(options.FlattenSettings(), nullptr);
    EXPECT_EQ(options.UnitScaleSettings(), nullptr);
}

TEST(Options, EachFlagHasItsDefaultAndChangesAlone) {
    struct Flag {
        bool (Options::*get)() const;
        void (Options::*set)(bool);
        bool initial;
    };
    // A new flag needs a row here with its default; the loops below then check it against all the
    // others.
    const Flag flags[] = {
        {&Options::WantLayer, &Options::SetWantLayer, true},
        {&Options::WantCurveVelmConversion, &Options::SetWantCurveVelmConversion, true},
        {&Options::WantNullStyle, &Options::SetWantNullStyle, true},
        {&Options::WantCompression, &Options::SetWantCompression, false},
        {&Options::WantSemanticPMI, &Options::SetWantSemanticPMI, false},
        {&Options::WantBodyOverrideAttribute, &Options::SetWantBodyOverrideAttribute, false},
        {&Options::WantPersistentTopologyIds, &Options::SetWantPersistentTopologyIds, false},
        {&Options::SplitAllPeriodicSurfaces, &Options::SetSplitAllPeriodicSurfaces, false},
    };
    for (const Flag& changed : flags) {
        Options options;
        (options.*changed.set)(!changed.initial);
        for (const Flag& flag : flags) {
            // The left side is true when a flag has left its default and the right side when it is
            // the one that was set, so the two must agree for each pair.
            EXPECT_EQ((options.*flag.get)() != flag.initial, &flag == &changed)
                << "set " << &changed - flags << ", read " << &flag - flags;
        }
    }
}

TEST(Options, EachTextStartsEmptyAndChangesAlone) {
    // The array deduces one element type from its entries, so these getters must share one
    // signature, and the setters another.
    const std::array texts = {
        std::pair(&Options::Author, &Options::SetAuthor),
        std::pair(&Options::Authorization, &Options::SetAuthorization),
        std::pair(&Options::Description, &Options::SetDescription),
        std::pair(&Options::Organizaton, &Options::SetOrganizaton),
        std::pair(&Options::OriginatingSystem, &Options::SetOriginatingSystem),
    };
    for (const auto& [changed, set] : texts) {
        Options options;
        (options.*set)(u"text");
        for (const auto& text : texts) {
            // Rows are told apart by their getter, so each getter may appear in the table only
            // once.
            EXPECT_EQ((options.*text.first)().ToUTF8().Str(), text.first == changed ? "text" : "");
        }
    }
}

TEST(Options, HoldTheirOwnCopyOfTheLastSettings) {
    Options options;
    const EditableFlattenSettings first;
    EditableFlattenSettings second;
    second.SetFlattenGeometryContainer(true);
    options.SetFlattenSettings(&first);
    options.SetFlattenSettings(&second);
    // Changes the caller's object after it was handed over. The held settings must still say true,
    // which a stored pointer to the caller's object would not.
    second.SetFlattenGeometryContainer(false);

    const FlattenSettings* held = options.FlattenSettings();
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->FlattenGeometryContainer());

    // Hands the options their own copy back. A setter that freed the old copy before reading the
    // new one would read freed memory here, so the same object must stay in place.
    options.SetFlattenSettings(static_cast<const EditableFlattenSettings*>(held));
    EXPECT_EQ(options.FlattenSettings(), held);

    // Null takes the settings away again and brings back the initial state.
    options.SetFlattenSettings(nullptr);
    EXPECT_EQ(options.FlattenSettings(), nullptr);
}

}  // namespace
}  // namespace corvane
