/*
 * Streams small host models into a recording consumer and compares the text it has written.
 * Recorder notes each object's name as it arrives and looks the name up again by id when a
 * container ends, so one string shows order, nesting and repetition. The ModelStream tests run
 * once per StreamMode and expect the same log from both, whether or not the copies are destroyed
 * along the way. The last test counts shared owners to see when those copies go.
 */
#include "host/model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {
namespace {

using testing::ElementsAre;

/// Writes down the names of the objects, a closing bracket for each end, and an asterisk for a material.
class Recorder : public corvane::IConsumer {
public:
    IdSet extensions;
    // Mutable because EndContainerObjectConsume is const and still has to write.
    mutable std::string log;
    // Holds the pointers for which Consume answered kRetained. EndProcess reads through them, so
    // these objects must outlive the call that handed them over, even under kDestroyEach.
    std::vector<const corvane::ICamera*> cameras;

    // The answer counts as specified even when the set is empty.
    IsValueSpecifiedEnum SupportedExtensions(IdSet& typeIds) const override {
        typeIds = extensions;
        return IsValueSpecifiedEnum::kSpecified;
    }
    void BeginProcess(const corvane::EventManager*, const corvane::IUniverse*,
                      const corvane::IParameterUtility*) override {}
    void EndProcess() override {
        for (const corvane::ICamera* camera : cameras) log += " kept:" + camera->Name().ToUTF8().Str();
    }
    // An end brings an id without the object, hence the lookup. at() throws when a container ends
    // that was never consumed.
    void EndContainerObjectConsume(const UTF8String& id) const override { log += " " + names.at(id) + ")"; }

    using IConsumer::Consume;
    using Result = ConsumptionReturnTypeEnum;
    // The five kinds with an opening bracket are containers, for which an end is expected; the
    // kinds below are noted without one.
    Result Consume(corvane::IFile* object) override { return Note(*object, "("); }
    Result Consume(corvane::IAssembly* object) override { return Note(*object, "("); }
    Result Consume(corvane::IPart* object) override { return Note(*object, "("); }
    Result Consume(corvane::IAnnotationCallout* object) override { return Note(*object, "("); }
    Result Consume(corvane::IAnnotationCalloutElement* object) override { return Note(*object, "("); }
    Result Consume(corvane::IInstance* object) override { return Note(*object); }
    Result Consume(corvane::IGeometricSet* object) override { return Note(*object); }
    Result Consume(corvane::ISketch* object) override { return Note(*object); }
    Result Consume(corvane::IPoint* object) override { return Note(*object); }
    Result Consume(corvane::IWorkPlane* object) override { return Note(*object); }
    Result Consume(corvane::IRenderStyle* object) override { return Note(*object); }
    Result Consume(corvane::ILayer* object) override { return Note(*object); }
    Result Consume(corvane::IGroup* object) override { return Note(*object); }
    Result Consume(corvane::IView* object) override { return Note(*object); }
    Result Consume(corvane::ICamera* object) override {
        Note(*object);
        cameras.push_back(object);
        return Result::kRetained;
    }

private:
    // Stores the name under the object's id before logging it, so that a later end can find it.
    // The asterisk comes from asking the object itself for its material.
    Result Note(const corvane::IObject& object, const std::string& prefix = "") {
        const std::string& name = names[object.Id()] = object.Name().ToUTF8().Str();
        log += (log.empty() ? "" : " ") + prefix + name;
        corvane::ExtensionDataContent content;
        if (IsSpecified(object.ExtensionDataByTypeId(corvane::PhysicalMaterialExtensionDataTypeId, content)))
            log += "*";
        return Result::kReleased;
    }

    std::map<UTF8String, std::string> names;
};

class ModelStream : public testing::TestWithParam<StreamMode> {
protected:
    std::string Log(const IdSet& extensions = {}) const {
        Recorder recorder;
        recorder.extensions = extensions;
        model.Stream(recorder, nullptr, GetParam());
        return recorder.log;
    }

    Model model{u"file"};
};

// The callout is added first but comes last in its part, after the set and the point; likewise the
// sketch precedes the member added before it. The part is placed in both assemblies, and sub twice
// in top, yet each is written once, ahead of its first instance. Later instances such as i3 and i4
// leave just their own names.
TEST_P(ModelStream, OrdersObjectsByKindWhateverTheOrderOfAdding) {
    Part& part = model.AddPart(u"part");
    Callout& callout = part.Add(u"callout", Callout());
    callout.Add(u"element", CalloutElement()).Add(u"dot", Point());
    callout.AddPlane().name = u"plane";
    part.Add(u"point", Point());
    GeometricSet& set = part.Add(u"set", GeometricSet());
    set.Add(u"member", Point());
    set.Add(u"sketch", Sketch()).Add(u"sketched", Point());

    Assembly& sub = model.AddAssembly(u"sub");
    sub.Place(part).name = u"i1";
    Assembly& top = model.AddAssembly(u"top");
    top.Add(u"origin", Point());
    top.Place(sub).name = u"i2";
    top.Place(part).name = u"i3";
    top.Place(sub).name = u"i4";

    model.File().Add(u"loose", Point());
    Camera camera;
    camera.name = u"camera";
    model.AddView(top, u"view", camera);
    model.AddGroup(u"group", {});
    model.AddLayer(u"layer", 1, {});
    model.AddStyle({}).name = u"style";

    EXPECT_EQ(Log(),
              "(file style layer group camera view (top (sub "
              "(part set sketch sketched member point (callout plane (element dot element) callout) part) "
              "i1 sub) i2 i3 i4 origin top) loose file) kept:camera");
}

// The instance "up" leads back to outer, which is still open, so it is logged without being
// entered again.
TEST_P(ModelStream, EndsOnCyclesAndPassesOnUnknownComponents) {
    Assembly& outer = model.AddAssembly(u"outer");
    Assembly& inner = model.AddAssembly(u"inner");
    outer.Place(inner).name = u"down";
    inner.Place(outer).name = u"up";
    // No component has this id; the instance must be passed on all the same.
    inner.Add(u"dangling", Instance("unknown"));
    // Each assembly is placed in the other, so the root is named here explicitly.
    outer.isRoot = true;

    EXPECT_EQ(Log(), "(file (outer (inner up dangling inner) down outer) file)");
}

TEST_P(ModelStream, HandsOverOnlySupportedExtensionData) {
    model.AddPart(u"part").SetMaterial(u"Steel");

    // The part has its material in both runs; what differs is whether the consumer lists the type.
    EXPECT_EQ(Log({"another"}), "(file (part part) file)");
    EXPECT_EQ(Log({corvane::PhysicalMaterialExtensionDataTypeId}), "(file (part* part) file)");
}

INSTANTIATE_TEST_SUITE_P(, ModelStream, testing::Values(StreamMode::kInPlace, StreamMode::kDestroyEach));

TEST(Model, DestroysEachCopyBeforeTheNextObjectArrives) {
    // Copying the point copies the token too, so the token's use count tells how many points are
    // alive.
    struct CountedPoint : Point {
        std::shared_ptr<int> token;
    };
    struct Counter : Recorder {
        std::shared_ptr<int> token = std::make_shared<int>();
        std::vector<long> alive;
        using Recorder::Consume;
        Result Consume(corvane::IPoint*) override {
            // One is taken off for the counter's own token.
            alive.push_back(token.use_count() - 1);
            return Result::kReleased;
        }
    } counter;
    Model model;
    model.File().Add(CountedPoint()).token = counter.token;
    model.File().Add(Point());

    model.Stream(counter, nullptr, StreamMode::kDestroyEach);

    // At the first point the model's original and the streamed copy hold the token, which gives 2.
    // When the second point arrives the copy is gone and the original remains, which gives 1.
    EXPECT_THAT(counter.alive, ElementsAre(2, 1));
}

}  // namespace
}  // namespace host
