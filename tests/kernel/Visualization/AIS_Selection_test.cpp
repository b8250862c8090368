#include "AIS_TestScene.hxx"

#include <AIS_Selection.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
  //! Owners A, B, C of three objects; the selection is written as a string
  //! of owner letters in selection order.
  struct SelectionFixture
  {
    std::vector<quorvane::handle<AIS_TestScene::PlainObject>> Objects;
    std::vector<quorvane::handle<SelectMgr_EntityOwner>> Owners;
    quorvane::handle<AIS_Selection> Selection = new AIS_Selection();

    SelectionFixture()
    {
      for (int anIndex = 0; anIndex < 3; ++anIndex)
      {
        Objects.push_back(AIS_TestScene::PlainObject::Create());
        Owners.push_back(Objects.back()->myOwner);
      }
    }

    AIS_NArray1OfEntityOwner Picked(const std::string& theLetters) const
    {
      AIS_NArray1OfEntityOwner anArray(1, Max(1, int(theLetters.size())));
      if (theLetters.empty())
        return AIS_NArray1OfEntityOwner();
      for (size_t anIndex = 0; anIndex < theLetters.size(); ++anIndex)
        anArray.SetValue(int(anIndex) + 1, Owners[size_t(theLetters[anIndex] - 'A')]);
      return anArray;
    }

    std::string Content() const
    {
      std::string aText;
      for (AIS_NListOfEntityOwner::Iterator anIter(Selection->Objects()); anIter.More(); anIter.Next())
      {
        for (size_t anIndex = 0; anIndex < Owners.size(); ++anIndex)
        {
          if (Owners[anIndex] == anIter.Value())
            aText += char('A' + anIndex);
        }
      }
      return aText;
    }

    //! Letters of the owners marked selected.
    std::string Marked() const
    {
      std::string aText;
      for (size_t anIndex = 0; anIndex < Owners.size(); ++anIndex)
      {
        if (Owners[anIndex]->IsSelected())
          aText += char('A' + anIndex);
      }
      return aText;
    }
  };

  struct SchemeCase
  {
    const char* Name;
    const char* Initial;  //!< selected with Add first
    const char* Picked;
    AIS_SelectionScheme Scheme;
    const char* Expected; //!< selection order after the step
  };

  const SchemeCase THE_SCHEME_CASES[] = {
    {"ReplaceEmpty", "", "B", AIS_SelectionScheme_Replace, "B"},
    {"ReplaceOther", "AC", "B", AIS_SelectionScheme_Replace, "B"},
    {"ReplaceKeepsPickOrder", "A", "CB", AIS_SelectionScheme_Replace, "CB"},
    {"ReplaceWithNothingClears", "AB", "", AIS_SelectionScheme_Replace, ""},
    {"AddAppends", "A", "CB", AIS_SelectionScheme_Add, "ACB"},
    {"AddIgnoresSelected", "AB", "A", AIS_SelectionScheme_Add, "AB"},
    {"RemoveSelected", "ABC", "B", AIS_SelectionScheme_Remove, "AC"},
    {"RemoveNotSelected", "A", "B", AIS_SelectionScheme_Remove, "A"},
    {"XorToggles", "AB", "BC", AIS_SelectionScheme_XOR, "AC"},
    {"XorFirstOfMany", "ABC", "A", AIS_SelectionScheme_XOR, "BC"},
    {"ClearEmpties", "AB", "C", AIS_SelectionScheme_Clear, ""},
    {"ReplaceExtraSameAloneDeselects", "B", "B", AIS_SelectionScheme_ReplaceExtra, ""},
    {"ReplaceExtraSameAmongOthers", "AB", "B", AIS_SelectionScheme_ReplaceExtra, "B"},
    {"ReplaceExtraOther", "A", "C", AIS_SelectionScheme_ReplaceExtra, "C"},
  };

  class AIS_SelectionSchemeTest : public ::testing::TestWithParam<SchemeCase>
  {
  };
}

TEST_P(AIS_SelectionSchemeTest, OrderAndMarks)
{
  const SchemeCase& aCase = GetParam();
  SelectionFixture aFix;
  aFix.Selection->SelectOwners(aFix.Picked(aCase.Initial), AIS_SelectionScheme_Add);
  ASSERT_EQ(aFix.Content(), aCase.Initial);

  aFix.Selection->SelectOwners(aFix.Picked(aCase.Picked), aCase.Scheme);
  EXPECT_EQ(aFix.Content(), aCase.Expected);
  EXPECT_EQ(aFix.Selection->Extent(), int(std::string(aCase.Expected).size()));

  // Marks follow membership, whatever the order.
  std::string anExpectedMarks = aCase.Expected;
  std::sort(anExpectedMarks.begin(), anExpectedMarks.end());
  EXPECT_EQ(aFix.Marked(), anExpectedMarks);
  for (size_t anIndex = 0; anIndex < aFix.Owners.size(); ++anIndex)
    EXPECT_EQ(aFix.Selection->IsSelected(aFix.Owners[anIndex]), aFix.Owners[anIndex]->IsSelected());
}

INSTANTIATE_TEST_SUITE_P(Schemes, AIS_SelectionSchemeTest, ::testing::ValuesIn(THE_SCHEME_CASES),
                         [](const ::testing::TestParamInfo<SchemeCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(AIS_SelectionTest, SingleOwnerStatusesAndAddSelect)
{
  SelectionFixture aFix;
  const quorvane::handle<SelectMgr_EntityOwner>& anA = aFix.Owners[0];

  EXPECT_EQ(aFix.Selection->Select(anA, AIS_SelectionScheme_XOR, Standard_False), AIS_SS_NotDone)
    << "an owner refused by the filter is not added";
  EXPECT_EQ(aFix.Selection->Select(anA, AIS_SelectionScheme_XOR, Standard_True), AIS_SS_Added);
  EXPECT_EQ(aFix.Selection->Select(anA, AIS_SelectionScheme_Add, Standard_True), AIS_SS_NotDone);
  EXPECT_EQ(aFix.Selection->Select(anA, AIS_SelectionScheme_XOR, Standard_True), AIS_SS_Removed);
  EXPECT_FALSE(anA->IsSelected());
  EXPECT_EQ(aFix.Selection->Select(quorvane::handle<SelectMgr_EntityOwner>(), AIS_SelectionScheme_Add, Standard_True),
            AIS_SS_NotDone);

  // An owner without object cannot be selected.
  quorvane::handle<SelectMgr_EntityOwner> anOrphan = new SelectMgr_EntityOwner();
  EXPECT_EQ(aFix.Selection->Select(anOrphan, AIS_SelectionScheme_Add, Standard_True), AIS_SS_NotDone);

  // AddSelect records without marking and without toggling.
  EXPECT_EQ(aFix.Selection->AddSelect(anA), AIS_SS_Added);
  EXPECT_FALSE(anA->IsSelected());
  EXPECT_TRUE(aFix.Selection->IsSelected(anA));
  EXPECT_EQ(aFix.Selection->AddSelect(anA), AIS_SS_NotDone);

  aFix.Selection->ClearAndSelect(aFix.Owners[2]);
  EXPECT_EQ(aFix.Content(), "C");
  EXPECT_EQ(aFix.Marked(), "C");
}

TEST(AIS_SelectionTest, IterationSurvivesRemovalOfCurrent)
{
  SelectionFixture aFix;
  aFix.Selection->SelectOwners(aFix.Picked("ABC"), AIS_SelectionScheme_Add);

  std::string aWalk;
  for (aFix.Selection->Init(); aFix.Selection->More(); aFix.Selection->Next())
    aWalk += char('A' + (aFix.Selection->Value() == aFix.Owners[0] ? 0 : aFix.Selection->Value() == aFix.Owners[1] ? 1 : 2));
  EXPECT_EQ(aWalk, "ABC");

  aFix.Selection->Init();
  aFix.Selection->Select(aFix.Owners[0], AIS_SelectionScheme_Remove, Standard_True);
  // Removing stops the walk instead of leaving it on a freed node.
  EXPECT_FALSE(aFix.Selection->More());
  EXPECT_EQ(aFix.Content(), "BC");
}
