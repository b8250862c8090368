// The PMI manager element read from bodies of every JT version and PMI
// version, in both byte orders: kept values, exact ends, tag blocks, and
// bodies that must fail.
#include "JtTestTools.h"

#include <JtElement_Base.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  struct Form
  {
    int Major;
    int PMIVersion; //!< ignored in JT 10 (always 9)
    int ObjectVersion;
    bool IsLE;
  };

  std::string formName(const Form& theForm)
  {
    return "jt" + std::to_string(theForm.Major) + "_pmi" + std::to_string(theForm.PMIVersion) + "_obj"
           + std::to_string(theForm.ObjectVersion) + (theForm.IsLE ? "_le" : "_be");
  }

  int pmiVersion(const Form& theForm) { return theForm.Major >= 10 ? 9 : theForm.PMIVersion; }

  //! Writes bodies of one form: the head, records of every kind and the
  //! optional tail blocks, each as a step of its own so that cases can
  //! assemble valid and broken bodies.
  struct PMIWriter
  {
    explicit PMIWriter(const Form& theForm)
    : F(theForm),
      V(pmiVersion(theForm)),
      B(JtTest::Model(theForm.Major, theForm.IsLE))
    {
    }

    void Head()
    {
      if (F.Major >= 9)
        B.Version(static_cast<short>(F.ObjectVersion));
      if (F.Major <= 9)
        B.I16(static_cast<short>(V));
      B.I16(-1);
    }

    void Base(int theLabel, bool theFrame)
    {
      B.I32(theLabel).U8(theFrame ? 1 : 0);
      if (theFrame)
        B.Zeros(36);
      B.put(uint32_t(0x3F800000));
      if (V >= 5)
        B.U8(0);
    }

    void NonText()
    {
      B.I32(1).I16(4);
      if (V >= 5)
        B.I32(0);
      B.I32(2).F32(1.0f).F32(2.0f);
    }

    void Text(int theString)
    {
      B.I32(theString).I32(2).I32(-5).I32(-6);
      for (uint32_t w = 1; w <= 6; ++w)
        B.put(w);
      B.I32(2).I16(1).I16(2).I32(1).F32(0.25f);
    }

    void Record2D(int theLabel)
    {
      Base(theLabel, true);
      B.I32(1);
      Text(theLabel + 100);
      NonText();
    }

    void Atom(const std::string& theText)
    {
      B.Text16(theText);
      if (V >= 7)
        B.I32(0);
    }

    void Polygons(bool theWithItems)
    {
      B.Version(1).I32(0);
      if (!theWithItems)
      {
        B.I32(0);
        return;
      }
      B.I32(2).I32(0).I32(1);
      B.I32(1).I32(0).I32(1).I32(55);
      B.I32(2).I32(1).I32(2).I32(0).I32(1).I32(3);
      B.I32(1).F32(0.5f);
      B.I32(1).F32(1.5f);
      if (F.Major >= 10)
        B.I32(1).F32(2.5f);
      else
        B.I16(7);
    }

    //! One record of each kind that has records, seven entities in all.
    void Entities()
    {
      B.I32(1);
      Record2D(11);                         // dimensions
      B.I32(1);
      Record2D(12);                         // notes
      if (V >= 6)
        B.I32(-1);
      B.I32(0).I32(0).I32(0).I32(0);         // symbols, targets, frames, line welds
      B.I32(1);                             // spot welds
      Base(13, false);
      B.I32(77).I16(3).I32(1).I16(9).I32(0);
      if (V >= 4)
        B.Zeros(48);
      B.I32(0).I32(0).I32(0).I32(0);         // finishes, points, locators, reference
      B.I32(1).I32(5);                      // design groups
      if (V >= 3)
      {
        B.I32(3);
        B.I32(1).I32(10).I32(0).I32(0);
        B.I32(2).Zeros(8).I32(0).I32(0);
        B.I32(3).I32(30).I32(0).I32(0);
      }
      B.I32(1).I32(9).Zeros(36);            // coordinate systems
    }

    void Middle()
    {
      B.I32(1).I32(1).I32(2).I32(3);         // associations
      if (V >= 6)
        B.I32(4).I32(5);
      B.I32(1).I32(21).I32(22);             // user attributes
      B.I32(2).Text8("abc");
      B.I32(4).Raw(std::string("de\0f", 4)); // strings
      if (V >= 6)
      {
        B.I32(1).Zeros(72).I32(42);        // model views
        B.I32(1);                           // generic entities
        Base(14, false);
        B.I32(0);
        NonText();
        B.I32(1);
        Atom("Colour");
        Atom("Red");
        B.I32(7).I32(8).I16(9).I16(10);
        if (V >= 7)
          B.I16(0);
      }
      if (F.Major >= 10)
        Polygons(true);
    }

    void Fonts()
    {
      B.I32(1);
      if (F.Major >= 10)
        B.Text16("Mono").I32(2).U16(65).U16(66);
      else
        B.Text8("Mono").I32(2).I32(65).I32(66);
      Polygons(false);
    }

    void Tail(const std::function<void()>& theTagBlock)
    {
      if (V >= 8)
      {
        B.I32(theTagBlock ? 1 : 0);
        if (theTagBlock)
          theTagBlock();
      }
      if (F.Major == 9 && F.ObjectVersion >= 2)
      {
        if (V >= 6)
        {
          Atom("View");
          Atom("Front");
        }
        Polygons(true);
        Fonts();
      }
      if (F.Major >= 10)
        Fonts();
    }

    void Whole(const std::function<void()>& theTagBlock = nullptr)
    {
      Head();
      Entities();
      Middle();
      Tail(theTagBlock);
    }

    //! A tag packet: first layout in JT 8, lag-1 packed in JT 8 and 9.
    void Packet(const std::vector<int>& theValues)
    {
      if (F.Major == 8)
        JtTest::Packet1(B, theValues);
      else
        JtTest::Packet2(B, theValues, F.Major == 9 ? JtDecode_Pack_Lag1 : nullptr);
    }

    Form F;
    int V;
    JtTest::Body B;
  };

  quorvane::handle<JtElement_MetaData_PMIManager> read(const Form& theForm, const std::string& theBytes,
                                                       bool& theIsRead, uint64_t& thePosition)
  {
    quorvane::handle<JtElement_MetaData_PMIManager> anElement = new JtElement_MetaData_PMIManager();
    JtTest::ElementReader aRead(theBytes, JtTest::Model(theForm.Major, theForm.IsLE));
    theIsRead = anElement->Read(aRead.Reader);
    thePosition = aRead.Reader.GetPosition();
    return anElement;
  }

  class JtPMIForms : public testing::TestWithParam<Form>
  {
  };

  std::vector<Form> allForms()
  {
    std::vector<Form> aForms;
    for (bool isLE : {true, false})
      for (const Form& aForm : {Form{8, 2, 0, true}, Form{8, 5, 0, true}, Form{8, 8, 0, true}, Form{9, 5, 1, true},
                                Form{9, 6, 1, true}, Form{9, 7, 2, true}, Form{9, 8, 2, true}, Form{10, 9, 1, true}})
        aForms.push_back(Form{aForm.Major, aForm.PMIVersion, aForm.ObjectVersion, isLE});
    return aForms;
  }
}

TEST_P(JtPMIForms, EveryCountZeroReadsToTheEnd)
{
  PMIWriter aWriter(GetParam());
  aWriter.Head();
  for (int g = 0; g < 13 + 3; ++g)
    aWriter.B.I32(0);
  if (aWriter.V >= 6)
    aWriter.B.I32(0).I32(0);
  if (GetParam().Major >= 10)
    aWriter.Polygons(false);
  if (aWriter.V >= 8)
    aWriter.B.I32(0);
  if (GetParam().Major == 9 && GetParam().ObjectVersion >= 2)
  {
    aWriter.Polygons(false);
    aWriter.B.I32(0);
  }
  if (GetParam().Major >= 10)
    aWriter.B.I32(0);
  const std::string aBytes = aWriter.B.Bytes();
  bool isRead = false;
  uint64_t aPosition = 0;
  const auto anElement = read(GetParam(), aBytes, isRead, aPosition);
  ASSERT_TRUE(isRead);
  EXPECT_EQ(aPosition, aBytes.size());
  EXPECT_EQ(anElement->PMIVersion(), aWriter.V);
  const JtElement_MetaData_PMIManager::PMIEntities& e = anElement->Entities();
  EXPECT_TRUE(e.Dimensions.IsEmpty() && e.Notes.IsEmpty() && e.SpotWelds.IsEmpty() && e.CoordSystems.IsEmpty()
              && e.DesignGroups.IsEmpty() && e.ReferenceGeometry.IsEmpty());
  EXPECT_TRUE(anElement->StringTable().IsEmpty() && anElement->ModelViews().IsEmpty() && anElement->Fonts().IsEmpty()
              && anElement->GenericEntities().IsEmpty());
}

TEST_P(JtPMIForms, RecordsKeepTheirValues)
{
  const Form& aForm = GetParam();
  PMIWriter aWriter(aForm);
  aWriter.Whole();
  const std::string aBytes = aWriter.B.Bytes();
  bool isRead = false;
  uint64_t aPosition = 0;
  const auto anElement = read(aForm, aBytes, isRead, aPosition);
  ASSERT_TRUE(isRead);
  EXPECT_EQ(aPosition, aBytes.size());
  const int v = aWriter.V;
  const JtElement_MetaData_PMIManager::PMIEntities& e = anElement->Entities();
  ASSERT_EQ(e.Dimensions.Count(), 1);
  EXPECT_EQ(e.Dimensions[0].Base.UserLabel, 11);
  EXPECT_EQ(e.Dimensions[0].Base.TextHeight, 0x3F800000u);
  // Below version 5 the valid flag is not in the file and reads as set.
  EXPECT_EQ(e.Dimensions[0].Base.IsValid, v >= 5 ? 0 : 1);
  ASSERT_EQ(e.Dimensions[0].Texts.Count(), 1);
  EXPECT_EQ(e.Dimensions[0].Texts[0].StringId, 111);
  EXPECT_EQ(e.Dimensions[0].Texts[0].Font, 2);
  EXPECT_EQ(e.Dimensions[0].Texts[0].Words[5], 6u);
  ASSERT_EQ(e.Notes.Count(), 1);
  EXPECT_EQ(e.Notes[0].Texts[0].StringId, 112);
  ASSERT_EQ(e.SpotWelds.Count(), 1);
  EXPECT_EQ(e.SpotWelds[0].Value, 77);
  EXPECT_EQ(e.SpotWelds[0].Base.UserLabel, 13);
  ASSERT_EQ(e.DesignGroups.Count(), 1);
  EXPECT_EQ(e.DesignGroups[0].Value, 5);
  ASSERT_EQ(e.CoordSystems.Count(), 1);
  EXPECT_EQ(e.CoordSystems[0].Value, 9);
  ASSERT_EQ(anElement->UserAttributes().Count(), 1);
  EXPECT_EQ(anElement->UserAttributes()[0].Values[1], 22);
  ASSERT_EQ(anElement->StringTable().Count(), 2);
  EXPECT_EQ(anElement->StringTable()[0], TCollection_AsciiString("abc"));
  // Kept up to the zero byte; the rest was consumed all the same.
  EXPECT_EQ(anElement->StringTable()[1], TCollection_AsciiString("de"));
  EXPECT_EQ(anElement->ModelViews().Count(), v >= 6 ? 1 : 0);
  EXPECT_EQ(anElement->GenericEntities().Count(), v >= 6 ? 1 : 0);
  if (v >= 6)
  {
    EXPECT_EQ(anElement->ModelViews()[0].Value, 42);
    const JtElement_MetaData_PMIManager::GenericEntity& aGeneric = anElement->GenericEntities()[0];
    ASSERT_EQ(aGeneric.Properties.Count(), 1);
    EXPECT_EQ(aGeneric.Properties[0].Key, TCollection_AsciiString("Colour"));
    EXPECT_EQ(aGeneric.Properties[0].Value, TCollection_AsciiString("Red"));
    EXPECT_EQ(aGeneric.Values[1], 8);
    EXPECT_EQ(aGeneric.ShortValues[1], 10);
  }
  const bool hasFonts = aForm.Major >= 10 || (aForm.Major == 9 && aForm.ObjectVersion >= 2);
  ASSERT_EQ(anElement->Fonts().Count(), hasFonts ? 1 : 0);
  ASSERT_EQ(anElement->Polygons().Items.Count(), hasFonts ? 2 : 0);
  if (!hasFonts)
    return;
  EXPECT_EQ(anElement->Fonts()[0].Name, TCollection_ExtendedString("Mono"));
  ASSERT_EQ(anElement->Fonts()[0].Codes.Count(), 2);
  EXPECT_EQ(anElement->Fonts()[0].Codes[1], 66);
  const JtElement_MetaData_PMIManager::PolygonData::Item& anEmpty = anElement->Polygons().Items[0];
  EXPECT_EQ(anEmpty.Type, 0);
  EXPECT_TRUE(anEmpty.Indices[0].IsEmpty() && anEmpty.Floats[0].IsEmpty());
  const JtElement_MetaData_PMIManager::PolygonData::Item& anItem = anElement->Polygons().Items[1];
  EXPECT_EQ(anItem.Value, 55);
  EXPECT_EQ(anItem.Indices[0].Count(), 2);
  EXPECT_EQ(anItem.Indices[2][0], 3);
  EXPECT_EQ(anItem.Floats[1][0], 1.5f);
  EXPECT_TRUE(anItem.Floats[2].IsEmpty());
  // The third flag's floats exist from JT 10 on; JT 9 has a short instead.
  EXPECT_EQ(anItem.Floats[3].Count(), aForm.Major >= 10 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Versions, JtPMIForms, testing::ValuesIn(allForms()),
                         [](const testing::TestParamInfo<Form>& theInfo) { return formName(theInfo.param); });

namespace
{
  //! Tag blocks by form: the index list, then after the block the reader
  //! must stand at the body's end.
  struct TagCase
  {
    const char* Name;
    Form F;
    bool IsRead;
    std::function<void(PMIWriter&)> Block;
  };

  class JtPMITagBlocks : public testing::TestWithParam<TagCase>
  {
  };

  //! The index list of the seven entities, each to its own slot, and the
  //! block head with theTags tags and theLength bytes after its start.
  void tagHead(PMIWriter& theWriter, const std::vector<int>& theIndices, int theLength, int theTags)
  {
    theWriter.B.I32(static_cast<int>(theIndices.size()));
    for (int anIndex : theIndices)
      theWriter.B.I32(anIndex);
    if (theWriter.F.Major >= 9)
      theWriter.B.Version(1);
    theWriter.B.I32(theLength).I32(0).I32(theTags);
  }

  const std::vector<int> THE_SEVEN = {0, 1, 2, 3, 4, 5, 6};

  std::vector<TagCase> tagCases()
  {
    const Form aJT8{8, 8, 0, true}, aJT9{9, 8, 2, false}, aJT10{10, 9, 1, true}, aJT10BE{10, 9, 1, false};
    return {
      {"no_tags_no_packet", aJT10, true, [](PMIWriter& w) { tagHead(w, {}, 12, 0); }},
      {"negative_tags_no_packet", aJT9, true, [](PMIWriter& w) { tagHead(w, {}, 12, -3); }},
      {"types_without_1_or_2", aJT9, true, [](PMIWriter& w) { tagHead(w, THE_SEVEN, 0, 7); w.Packet({0, 3, 3}); }},
      {"empty_type_list", aJT8, true, [](PMIWriter& w) { tagHead(w, THE_SEVEN, 0, 7); w.Packet({}); }},
      {"type_1_jt8_one_packet", aJT8, true,
       [](PMIWriter& w) { tagHead(w, THE_SEVEN, 0, 7); w.Packet({1}); w.Packet({4, 4}); }},
      {"type_1_and_2_jt8_three_packets", aJT8, true,
       [](PMIWriter& w) { tagHead(w, THE_SEVEN, 0, 7); w.Packet({2, 1}); w.Packet({4}); w.Packet({5}); w.Packet({6}); }},
      {"type_1_and_2_jt9_five_packets", aJT9, true,
       [](PMIWriter& w) {
         tagHead(w, THE_SEVEN, 0, 7);
         w.Packet({1, 2});
         for (int i = 0; i < 5; ++i)
           w.Packet({i, i});
       }},
      {"type_2_jt10_skips_to_the_block_end", aJT10, true,
       [](PMIWriter& w) {
         // Length from the field's start: the three values, the packet
         // (4 + 1 + 4 + 4 bytes) and 9 bytes of anything.
         tagHead(w, {6, 5, 4, 3, 2, 1, 0}, 12 + 13 + 9, 7);
         w.Packet({2});
         w.B.Zeros(9);
       }},
      {"type_2_jt10_big_endian", aJT10BE, true,
       [](PMIWriter& w) { tagHead(w, THE_SEVEN, 12 + 13, 7); w.Packet({2}); }},
      {"type_2_jt10_skip_backwards", aJT10, false,
       [](PMIWriter& w) { tagHead(w, THE_SEVEN, 8, 7); w.Packet({2}); }},
      {"type_2_jt10_skip_past_the_element", aJT10, false,
       [](PMIWriter& w) { tagHead(w, THE_SEVEN, 4000, 7); w.Packet({2}); }},
      {"index_list_short", aJT9, false, [](PMIWriter& w) { tagHead(w, {0, 1, 2, 3, 4, 5}, 0, 7); w.Packet({3}); }},
      {"index_equal_to_tags", aJT8, false, [](PMIWriter& w) { tagHead(w, {0, 1, 2, 3, 4, 5, 7}, 0, 7); w.Packet({3}); }},
      {"negative_index", aJT10, false, [](PMIWriter& w) { tagHead(w, {0, 1, -1, 3, 4, 5, 6}, 0, 7); w.Packet({3}); }},
      {"index_list_longer_is_fine", aJT10, true,
       [](PMIWriter& w) { tagHead(w, {0, 0, 0, 0, 0, 0, 0, 99}, 0, 1); w.Packet({3}); }},
    };
  }
}

TEST_P(JtPMITagBlocks, ReadToTheEndOrFail)
{
  const TagCase& aCase = GetParam();
  PMIWriter aWriter(aCase.F);
  aWriter.Whole([&]() { aCase.Block(aWriter); });
  const std::string aBytes = aWriter.B.Bytes();
  bool isRead = false;
  uint64_t aPosition = 0;
  read(aCase.F, aBytes, isRead, aPosition);
  EXPECT_EQ(isRead, aCase.IsRead);
  if (aCase.IsRead)
  {
    EXPECT_EQ(aPosition, aBytes.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, JtPMITagBlocks, testing::ValuesIn(tagCases()),
                         [](const testing::TestParamInfo<TagCase>& theInfo) { return std::string(theInfo.param.Name); });

namespace
{
  //! Bodies that must fail, each from its own few bytes.
  struct BadCase
  {
    const char* Name;
    Form F;
    std::function<void(PMIWriter&)> Build;
  };

  class JtPMIBadBodies : public testing::TestWithParam<BadCase>
  {
  };

  std::vector<BadCase> badCases()
  {
    const Form aJT8{8, 5, 0, true}, aJT9{9, 7, 2, false}, aJT10{10, 9, 1, true};
    return {
      {"negative_group_count", aJT8, [](PMIWriter& w) { w.Head(); w.B.I32(-1); }},
      {"group_count_beyond_the_bytes", aJT9,
       [](PMIWriter& w) {
         w.Head();
         w.B.I32(0).I32(1000000);
         w.B.Zeros(200);
       }},
      {"huge_group_count", aJT10, [](PMIWriter& w) { w.Head(); w.B.I32(0x7FFFFFFF); }},
      {"design_attribute_type_4", aJT9,
       [](PMIWriter& w) {
         w.Head();
         for (int g = 0; g < 11; ++g)
           w.B.I32(0);
         w.B.I32(1).I32(5).I32(1).I32(4).I32(0).I32(0).I32(0);
         w.B.Zeros(64);
       }},
      {"negative_string_length", aJT8,
       [](PMIWriter& w) {
         w.Head();
         for (int g = 0; g < 15; ++g)
           w.B.I32(0);
         w.B.I32(1).I32(-2).Zeros(16);
       }},
      {"negative_model_view_count", aJT10,
       [](PMIWriter& w) {
         w.Head();
         for (int g = 0; g < 16; ++g)
           w.B.I32(0);
         w.B.I32(-1).Zeros(32);
       }},
      {"negative_float_count", aJT9,
       [](PMIWriter& w) {
         w.Head();
         w.B.I32(1);
         w.Base(1, false);
         w.B.I32(0).I32(0).I32(0).I32(-4).Zeros(64);
       }},
      {"cut_in_a_record", aJT10,
       [](PMIWriter& w) {
         PMIWriter aWhole(w.F);
         aWhole.Whole();
         const std::string aBytes = aWhole.B.Bytes();
         w.B.Raw(aBytes.substr(0, aBytes.size() / 2));
       }},
      {"cut_in_the_fonts", aJT9,
       [](PMIWriter& w) {
         PMIWriter aWhole(w.F);
         aWhole.Whole();
         const std::string aBytes = aWhole.B.Bytes();
         w.B.Raw(aBytes.substr(0, aBytes.size() - 3));
       }},
    };
  }
}

TEST_P(JtPMIBadBodies, FailTheElement)
{
  const BadCase& aCase = GetParam();
  PMIWriter aWriter(aCase.F);
  aCase.Build(aWriter);
  bool isRead = true;
  uint64_t aPosition = 0;
  read(aCase.F, aWriter.B.Bytes(), isRead, aPosition);
  EXPECT_FALSE(isRead);
}

INSTANTIATE_TEST_SUITE_P(Cases, JtPMIBadBodies, testing::ValuesIn(badCases()),
                         [](const testing::TestParamInfo<BadCase>& theInfo) { return std::string(theInfo.param.Name); });

// The walk order is fixed across the groups: spot welds before dimensions,
// notes, model views, design groups, coordinate systems, generic entities.
TEST(JtPMISortEntities, SlotsFollowTheWalk)
{
  const Form aForm{9, 7, 2, true};
  PMIWriter aWriter(aForm);
  aWriter.Whole();
  bool isRead = false;
  uint64_t aPosition = 0;
  const auto anElement = read(aForm, aWriter.B.Bytes(), isRead, aPosition);
  ASSERT_TRUE(isRead);
  const JtElement_MetaData_PMIManager::PMIEntities& e = anElement->Entities();
  const JtElement_MetaData_PMIManager::Entity aWalk[7] = {
    &e.SpotWelds[0],    &e.Dimensions[0],   &e.Notes[0], &anElement->ModelViews()[0], &e.DesignGroups[0],
    &e.CoordSystems[0], &anElement->GenericEntities()[0]};

  JtData_Array<int, int> anIndices;
  for (int s : {6, 5, 4, 3, 2, 1, 0})
    anIndices.Append(s);
  JtData_Array<JtElement_MetaData_PMIManager::Entity, int> aSlots(7);
  JtElement_MetaData_PMIManager::EntitiesSorter aSorter;
  aSorter.Indices = &anIndices;
  aSorter.Slots = &aSlots;
  ASSERT_TRUE(anElement->SortEntities(aSorter));
  EXPECT_EQ(aSorter.Position, 7);
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(aSlots[6 - k], aWalk[k]) << k;

  // One index short; then an index equal to the slot count.
  JtData_Array<int, int> aShort;
  for (int s = 0; s < 6; ++s)
    aShort.Append(s);
  JtElement_MetaData_PMIManager::EntitiesSorter aShortSorter;
  aShortSorter.Indices = &aShort;
  aShortSorter.Slots = &aSlots;
  EXPECT_FALSE(anElement->SortEntities(aShortSorter));
  EXPECT_EQ(aShortSorter.Position, 6);
  aShort.Append(7);
  JtElement_MetaData_PMIManager::EntitiesSorter anOutSorter;
  anOutSorter.Indices = &aShort;
  anOutSorter.Slots = &aSlots;
  EXPECT_FALSE(anElement->SortEntities(anOutSorter));
}

TEST(JtPMIManager, WritesNothingAndDumpsItsName)
{
  quorvane::handle<JtElement_MetaData_PMIManager> anElement = new JtElement_MetaData_PMIManager();
  JtTest::MemoryWriter aWrite(JtTest::Model(8));
  JtData_Object::ObjectIds anIds;
  EXPECT_TRUE(anElement->Write(aWrite.Writer, anIds, false));
  EXPECT_TRUE(aWrite.Bytes().empty());
  std::ostringstream aDump;
  anElement->Dump(aDump);
  EXPECT_EQ(aDump.str(), "JtElement_MetaData_PMIManager ");
  EXPECT_EQ(anElement->SegmentType(), 3);
}
