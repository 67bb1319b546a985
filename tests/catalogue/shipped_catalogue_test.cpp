// The catalogue that ships with the program, as the build leaves it in the
// program folder: its scrambled copies are what an installation without the
// plain files reads.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "catalogue/catalogue_type_code.h"
#include "catalogue/load_catalogues.h"
#include "catalogue_builder.h"

namespace {

namespace fs = std::filesystem;

// Stems only: the tests append ".dat" for the scrambled copies in VH_DIST_DIR and ".csv" for the
// plain files in the data folder of VH_SOURCE_DIR, so one name has to serve both.
const char* const kCatalogueNames[] = {"VelkTools", "CustomTools", "VelkFeedSpeed"};

// Codes 0 to 2 are the threads without gauge columns; "U", for example, is read as 2. A new thread
// type placed below 3 would skip the gauge checks of the geometry test.
bool isTaperOrParallelPipe(int type) {
  return type >= 3;
}

// The minor diameter of an internal thread, millimetres.
double minorDiameter(const ToolRecord& r) {
  // A gauge diameter above 0 marks a record with pipe data, so the nominal size is not used. With
  // a finish diameter of 11.445 and a gauge length of 6, a taper thread gives 11.445 - 0.375 =
  // 11.07, and a parallel one stays at 11.445.
  if (r.gauge_diameter > 0) {
    // Taper threads narrow towards the small end, one sixteenth on the diameter.
    const bool taper = r.thread_type <= 6 || r.thread_type == 11;
    return r.gauge_finish_diameter - (taper ? r.gauge_length * 0.0625 : 0);
  }
  // The first size present wins: millimetres, then inches, then the screw number. The number comes
  // last because 0 is itself a valid size; No.10 gives 0.060 + 0.130 = 0.190 inch, or 4.826 mm.
  const double major =
      r.metric_size_mm > 0
          ? r.metric_size_mm
          : 25.4 * (r.inch_size > 0 ? r.inch_size : 0.060 + 0.013 * r.numbered_size);
  // Basic minor diameter of a 60 degree thread: M10 x 1.5 gives 10 - 1.62375 = 8.37625 mm.
  return major - 1.0825 * r.pitchInMm();
}

// Loads the catalogue once and shares it between the tests. They must leave it unchanged, or the
// result of one test would depend on which ran before it.
class ShippedCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder receives the ".dat" files alone, so no plain file can stand in for a scrambled
    // copy that fails to load. A copy missing from the build makes copy_file throw before any test
    // runs.
    scrambledOnly_ = new TemporaryFolder;
    for (const char* name : kCatalogueNames) {
      fs::copy_file(fs::path(VH_DIST_DIR) / (std::string(name) + ".dat"),
                    scrambledOnly_->path() / (std::string(name) + ".dat"));
    }
    catalogue_ = new Catalogue;
    messages_ = new CatalogueMessages(loadCatalogueFolder(scrambledOnly_->path(), *catalogue_));
  }
  static void TearDownTestSuite() {
    delete messages_;
    delete catalogue_;
    delete scrambledOnly_;
  }

  static const ToolTable& tools() { return catalogue_->tools; }
  static const FeedSpeedTable& feedSpeed() { return catalogue_->feed_speed; }

  // Static because googletest builds a new fixture object for each test, while these have to last
  // from SetUpTestSuite to TearDownTestSuite, which deletes them.
  static TemporaryFolder* scrambledOnly_;
  static Catalogue* catalogue_;
  static CatalogueMessages* messages_;
};

TemporaryFolder* ShippedCatalogue::scrambledOnly_ = nullptr;
Catalogue* ShippedCatalogue::catalogue_ = nullptr;
CatalogueMessages* ShippedCatalogue::messages_ = nullptr;

TEST_F(ShippedCatalogue, LoadsFromItsScrambledCopiesWithoutMessages) {
  // Reporting each message as its own failure shows all the texts in one run, where a check for an
  // empty list would show none.
  for (const CatalogueMessage& message : *messages_) {
    ADD_FAILURE() << message.text();
  }
  // Record 0 is the template, not a threadmill, hence the subtraction.
  EXPECT_GE(tools().count() - 1, 150);
  EXPECT_EQ(feedSpeed().rowCount(), 24);
}

TEST_F(ShippedCatalogue, ReadsTheSameFromItsPlainFiles) {
  TemporaryFolder plainOnly;
  for (const char* name : kCatalogueNames) {
    fs::copy_file(fs::path(VH_SOURCE_DIR) / "data" / (std::string(name) + ".csv"),
                  plainOnly.path() / (std::string(name) + ".csv"));
  }
  Catalogue fromPlain;
  EXPECT_TRUE(loadCatalogueFolder(plainOnly.path(), fromPlain).empty());
  // Has to stop the test on a mismatch, because the loop below uses one index for both tables.
  ASSERT_EQ(fromPlain.tools.count(), tools().count());
  for (int i = 0; i < tools().count(); ++i) {
    EXPECT_EQ(fromPlain.tools.at(i).edp_number, tools().at(i).edp_number) << i;
    EXPECT_EQ(fromPlain.tools.at(i).size_label, tools().at(i).size_label) << i;
  }
}

TEST_F(ShippedCatalogue, OffersDiametersAndPitchesForEveryThreadType) {
  for (int type = 0; type < kThreadTypeCount; ++type) {
    std::set<std::string> sizes;
    std::set<double> pitches;
    for (const ToolRecord& r : tools().records) {
      // The template is recognised by its address and left out; otherwise its own size and pitch
      // could satisfy the checks for a type that has no threadmill.
      if (r.thread_type == type && &r != &tools().at(0)) {
        sizes.insert(r.size_label);
        pitches.insert(r.pitch_value);
      }
    }
    EXPECT_FALSE(sizes.empty()) << "thread type " << type;
    // One record without a label is enough to put "" in the set, so this covers each threadmill of
    // the type. The 0.0 check on pitches works the same way.
    EXPECT_EQ(sizes.count(""), 0u) << "thread type " << type;
    EXPECT_FALSE(pitches.empty()) << "thread type " << type;
    EXPECT_EQ(pitches.count(0.0), 0u) << "thread type " << type;
  }
  EXPECT_GE(catalogue_->custom_pitches.pitches_mm.size(), 8u);
}

TEST_F(ShippedCatalogue, HasCuttingDataForEveryProductSeriesInEveryMaterial) {
  std::set<std::string> series;
  for (int i = 1; i < tools().count(); ++i) {
    series.insert(tools().at(i).product_name);
  }
  EXPECT_GE(series.size(), 5u);
  for (const std::string& name : series) {
    const int j = feedSpeed().findProduct(name);
    // A negative index means the series has no cutting data. The test stops here, since the index
    // is used as a column below.
    ASSERT_GE(j, 0) << name;
    for (int row = 0; row < feedSpeed().rowCount(); ++row) {
      const FeedSpeedRecord& r = feedSpeed().record(row, j);
      EXPECT_GT(r.speed_min, 0) << name << " " << r.material_name;
      EXPECT_GE(r.speed_max, r.speed_min) << name << " " << r.material_name;
      EXPECT_GT(r.feed_min, 0) << name << " " << r.material_name;
      EXPECT_GE(r.feed_max, r.feed_min) << name << " " << r.material_name;
    }
  }
}

TEST_F(ShippedCatalogue, CutsTitaniumAndNickelFarSlowerThanAluminium) {
  // Reads the material names from the first product's column and gives -1 when none matches. The
  // comparison is exact, so the names passed in must keep the catalogue's own spelling.
  auto rowOf = [](const std::string& material) {
    for (int row = 0; row < feedSpeed().rowCount(); ++row) {
      if (feedSpeed().record(row, 0).material_name == material) {
        return row;
      }
    }
    return -1;
  };
  const int aluminium = rowOf("Alluminum Rolled");
  ASSERT_GE(aluminium, 0);
  for (const char* hard : {"Titanium Alloy", "Nickel Alloy"}) {
    const int row = rowOf(hard);
    ASSERT_GE(row, 0) << hard;
    for (int j = 0; j < feedSpeed().product_count; ++j) {
      // Compares the worst case of both ranges: if the hard alloy's top speed is 50, the lowest
      // aluminium speed must be above 150.
      EXPECT_LT(feedSpeed().record(row, j).speed_max * 3,
                feedSpeed().record(aluminium, j).speed_min)
          << hard;
    }
  }
}

TEST_F(ShippedCatalogue, HasGeometryThatCanCutItsThreads) {
  std::set<std::string> productsWithLeftOnly, internalOnly, externalOnly;
  bool multiRow = false, indexable = false;
  for (int i = 1; i < tools().count(); ++i) {
    const ToolRecord& r = tools().at(i);
    const std::string name = r.product_name + " " + r.thread_type_text + " " + r.size_label;
    // Custom metric threadmills skip everything below, so they cannot help to fill the sets or
    // flags checked after the loop either.
    if (r.thread_type == kThreadTypeMetricCustom) {
      continue;
    }
    if (r.internal_ok) {
      // The cutter has to enter the hole before it can cut, so a diameter equal to the minor
      // diameter fails too.
      EXPECT_LT(r.dc, minorDiameter(r)) << name;
    }
    EXPECT_GE(r.flutes, 3) << name;
    EXPECT_LE(r.flutes, 6) << name;
    // A neck length, where given, replaces the cutting length as the usable reach. At a pitch of
    // 1.5 mm at least 1.8 mm is required.
    const double usable = r.neck_length > 0 ? r.neck_length : r.cut_length;
    EXPECT_GE(usable, 1.2 * r.pitchInMm()) << name;
    // Expects 55 degrees for pipe threads other than NPT and NPTF, and 60 for those two and all
    // non-pipe types: "Rc" gives 55, "M" gives 60.
    EXPECT_EQ(r.profile_angle, isTaperOrParallelPipe(r.thread_type) &&
                                       r.thread_type_text != "NPT" && r.thread_type_text != "NPTF"
                                   ? 55
                                   : 60)
        << name;
    EXPECT_GT(r.drill_diameter, 0) << name;
    if (isTaperOrParallelPipe(r.thread_type)) {
      EXPECT_GT(r.gauge_diameter, r.gauge_finish_diameter) << name;
      EXPECT_GT(r.gauge_finish_diameter, 0) << name;
      EXPECT_GT(r.ext_length, r.gauge_length) << name;
      EXPECT_GT(r.int_depth, 0) << name;
      EXPECT_GT(r.pipe_rprg, 0) << name;
    }
    // One left-hand-only threadmill is enough to enter its series here, even if others of that
    // series also cut right-hand threads.
    if (r.left_ok && !r.right_ok) {
      productsWithLeftOnly.insert(r.product_name);
    }
    if (r.internal_ok && !r.external_ok) {
      internalOnly.insert(r.product_name);
    }
    if (r.external_ok && !r.internal_ok) {
      externalOnly.insert(r.product_name);
    }
    multiRow = multiRow || (!r.body_indexable && r.tooth_rows > 2);
    indexable = indexable || (r.body_indexable && r.indexable_offset > 0 && !r.insert_name.empty());
    EXPECT_FALSE(r.link.empty()) << name;
  }
  EXPECT_FALSE(productsWithLeftOnly.empty());
  EXPECT_FALSE(internalOnly.empty());
  EXPECT_FALSE(externalOnly.empty());
  EXPECT_TRUE(multiRow);
  EXPECT_TRUE(indexable);
}

}  // namespace
