#include "TDF_TestAttribute.hxx"

#include <Standard_DomainError.hxx>
#include <Standard_NullObject.hxx>
#include <TDF_AttributeIterator.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Data.hxx>
#include <TDF_LabelMap.hxx>
#include <TDF_Reference.hxx>
#include <TDF_TagSource.hxx>
#include <TDF_Tool.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  std::vector<std::string> entriesOf(TDF_ChildIterator theIter)
  {
    std::vector<std::string> anEntries;
    for (; theIter.More(); theIter.Next())
      anEntries.push_back(TDF_Tool::Entry(theIter.Value()).ToCString());
    return anEntries;
  }
}

TEST(TDF_Label, TreeNavigation)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aRoot = aData->Root();
  EXPECT_TRUE(aRoot.IsRoot());
  EXPECT_EQ(aRoot.Tag(), 0);
  EXPECT_EQ(aRoot.Depth(), 0);
  EXPECT_TRUE(aRoot.Father().IsNull());

  EXPECT_TRUE(aRoot.FindChild(1, false).IsNull()) << "no creation without the flag";
  EXPECT_FALSE(aRoot.HasChild());
  const TDF_Label aMain = aRoot.FindChild(1);
  EXPECT_EQ(aRoot.FindChild(1), aMain) << "an existing child is found, not duplicated";
  EXPECT_EQ(aRoot.NbChildren(), 1);

  const TDF_Label aDeep = aMain.FindChild(7).FindChild(3);
  EXPECT_EQ(aDeep.Depth(), 3);
  EXPECT_EQ(aDeep.Root(), aRoot);
  EXPECT_EQ(aDeep.Father().Father(), aMain);
  EXPECT_EQ(aDeep.Data(), aData);
  EXPECT_TRUE(aDeep.IsDescendant(aMain));
  EXPECT_TRUE(aDeep.IsDescendant(aDeep));
  EXPECT_FALSE(aMain.IsDescendant(aDeep));
  EXPECT_FALSE(aDeep.IsDescendant(aRoot.FindChild(2)));

  // NewChild continues after the highest tag, whatever the creation order.
  EXPECT_EQ(aMain.NewChild().Tag(), 8);
  EXPECT_EQ(aMain.NewChild().Tag(), 9);
  EXPECT_EQ(aRoot.FindChild(2).NewChild().Tag(), 1);
  EXPECT_TRUE(aMain.FindChild(-1).IsNull());

  // Labels of another data are never equal, even at the same entry.
  quorvane::handle<TDF_Data> anOther = new TDF_Data();
  EXPECT_NE(anOther->Root().FindChild(1), aMain);
  EXPECT_FALSE(anOther->Root().FindChild(1).IsDescendant(aRoot));
}

TEST(TDF_Label, NullLabelAnswersNothingAndRefusesChanges)
{
  const TDF_Label aNull;
  EXPECT_TRUE(aNull.Father().IsNull());
  EXPECT_TRUE(aNull.Root().IsNull());
  EXPECT_TRUE(aNull.Data().IsNull());
  EXPECT_EQ(aNull.Tag(), -1);
  EXPECT_EQ(aNull.Depth(), -1);
  EXPECT_EQ(aNull.NbChildren(), 0);
  EXPECT_FALSE(aNull.IsAttribute(TDF_TestAttribute::GetID()));
  EXPECT_TRUE(aNull.FindChild(1, false).IsNull());
  EXPECT_EQ(TDF_Tool::Entry(aNull).Length(), 0);
  aNull.ForgetAllAttributes();
  EXPECT_THROW(aNull.FindChild(1, true), Standard_NullObject);
  EXPECT_THROW(aNull.NewChild(), Standard_NullObject);
  EXPECT_THROW(aNull.AddAttribute(new TDF_TestAttribute()), Standard_NullObject);
}

TEST(TDF_ChildIterator, TagOrderAndDepthFirst)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aRoot = aData->Root();
  // Created out of tag order on purpose.
  aRoot.FindChild(3).FindChild(1);
  aRoot.FindChild(1).FindChild(2).FindChild(5);
  aRoot.FindChild(1).FindChild(1);
  aRoot.FindChild(2);

  EXPECT_EQ(entriesOf(TDF_ChildIterator(aRoot)), (std::vector<std::string>{"0:1", "0:2", "0:3"}));
  EXPECT_EQ(entriesOf(TDF_ChildIterator(aRoot, true)),
            (std::vector<std::string>{"0:1", "0:1:1", "0:1:2", "0:1:2:5", "0:2", "0:3", "0:3:1"}));
  EXPECT_EQ(entriesOf(TDF_ChildIterator(aRoot.FindChild(1), true)),
            (std::vector<std::string>{"0:1:1", "0:1:2", "0:1:2:5"}))
    << "the walk stays inside the start label";
  EXPECT_TRUE(entriesOf(TDF_ChildIterator(aRoot.FindChild(2), true)).empty());

  std::vector<std::string> aSkipped;
  for (TDF_ChildIterator anIter(aRoot, true); anIter.More();)
  {
    aSkipped.push_back(TDF_Tool::Entry(anIter.Value()).ToCString());
    if (anIter.Value().Tag() == 1 && anIter.Value().Depth() == 1)
      anIter.NextBrother();
    else
      anIter.Next();
  }
  EXPECT_EQ(aSkipped, (std::vector<std::string>{"0:1", "0:2", "0:3", "0:3:1"}));
}

TEST(TDF_Tool, EntryRoundTrips)
{
  static const char* const THE_ENTRIES[] = {"0", "0:1", "0:1:1:2", "0:2:10:3", "0:1:2147483647"};
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  for (const char* anEntry : THE_ENTRIES)
  {
    SCOPED_TRACE(anEntry);
    TDF_Label aLabel;
    TDF_Tool::Label(aData, anEntry, aLabel, false);
    EXPECT_EQ(aLabel.IsNull(), std::string(anEntry) != "0") << "only the root exists before creation";
    TDF_Tool::Label(aData, TCollection_AsciiString(anEntry), aLabel, true);
    ASSERT_FALSE(aLabel.IsNull());
    EXPECT_STREQ(TDF_Tool::Entry(aLabel).ToCString(), anEntry);

    TDF_Label aFound;
    TDF_Tool::Label(aData, anEntry, aFound);
    EXPECT_EQ(aFound, aLabel);

    TColStd_ListOfInteger aTags;
    TDF_Tool::TagList(aLabel, aTags);
    TDF_Label aFromTags;
    TDF_Tool::Label(aData, aTags, aFromTags);
    EXPECT_EQ(aFromTags, aLabel);
  }
}

TEST(TDF_Tool, MalformedEntriesNameNoLabel)
{
  struct Case
  {
    const char* Name;
    const char* Entry;
  };
  static const Case THE_CASES[] = {
    {"empty", ""},
    {"first tag not the root", "1:1"},
    {"trailing separator", "0:"},
    {"leading separator", ":1"},
    {"empty inner tag", "0::1"},
    {"negative tag", "0:-1"},
    {"letters", "0:1a"},
    {"beyond the integer range", "0:2147483648"},
    {"leading blank", " 0:1"},
    {"trailing blank", "0:1 "},
    {"other separator", "0.1"},
  };
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    TDF_Label aLabel = aData->Root();
    TDF_Tool::Label(aData, aCase.Entry, aLabel, true);
    EXPECT_TRUE(aLabel.IsNull());
    TColStd_ListOfInteger aTags;
    aTags.Append(5);
    EXPECT_FALSE(TDF_Tool::TagList(TCollection_AsciiString(aCase.Entry), aTags));
    EXPECT_TRUE(aTags.IsEmpty());
  }
  EXPECT_EQ(TDF_Tool::NbLabels(aData->Root()), 1) << "no label was made by a bad entry";

  TDF_Label aLabel;
  TDF_Tool::Label(quorvane::handle<TDF_Data>(), "0:1", aLabel, true);
  EXPECT_TRUE(aLabel.IsNull());
}

TEST(TDF_Label, AttributesByGuid)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aLabel = aData->Root().FindChild(1);
  EXPECT_FALSE(aLabel.HasAttribute());

  const quorvane::handle<TDF_TestAttribute> anAttribute = TDF_TestAttribute::Set(aLabel, 5);
  const quorvane::handle<TDF_Reference> aReference = TDF_Reference::Set(aLabel, aData->Root());
  EXPECT_EQ(aLabel.NbAttributes(), 2);
  EXPECT_EQ(anAttribute->Label(), aLabel);
  EXPECT_TRUE(anAttribute->IsValid());
  EXPECT_EQ(anAttribute->Hooks(), (std::vector<std::string>{"AfterAddition"}));

  quorvane::handle<TDF_TestAttribute> aFound;
  ASSERT_TRUE(aLabel.FindAttribute(TDF_TestAttribute::GetID(), aFound));
  EXPECT_EQ(aFound, anAttribute);
  EXPECT_EQ(TDF_TestAttribute::Set(aLabel, 6), anAttribute) << "Set reuses the attribute of the label";
  EXPECT_EQ(anAttribute->Value(), 6);

  quorvane::handle<TDF_Reference> aWrongKind;
  EXPECT_FALSE(aLabel.FindAttribute(TDF_TestAttribute::GetID(), aWrongKind)) << "found, but not of that type";
  EXPECT_TRUE(aWrongKind.IsNull());

  EXPECT_THROW(aLabel.AddAttribute(new TDF_TestAttribute()), Standard_DomainError) << "one attribute per ID";
  EXPECT_THROW(aData->Root().AddAttribute(anAttribute), Standard_DomainError) << "already on a label";
  EXPECT_THROW(aLabel.AddAttribute(quorvane::handle<TDF_Attribute>()), Standard_NullObject);

  // Attribute order is the label's order; front insertion is honoured.
  const quorvane::handle<TDF_TagSource> aTagSource = new TDF_TagSource();
  aLabel.AddAttribute(aTagSource, false);
  std::vector<const TDF_Attribute*> anOrder;
  for (TDF_AttributeIterator anIter(aLabel); anIter.More(); anIter.Next())
    anOrder.push_back(anIter.PtrValue());
  EXPECT_EQ(anOrder, (std::vector<const TDF_Attribute*>{aTagSource.get(), anAttribute.get(), aReference.get()}));

  // Outside a transaction a forgotten attribute is gone for good.
  EXPECT_TRUE(aLabel.ForgetAttribute(TDF_TestAttribute::GetID()));
  EXPECT_FALSE(aLabel.ForgetAttribute(TDF_TestAttribute::GetID()));
  EXPECT_FALSE(aLabel.IsAttribute(TDF_TestAttribute::GetID()));
  EXPECT_FALSE(anAttribute->IsValid());
  EXPECT_TRUE(anAttribute->Label().IsNull());
  EXPECT_EQ(anAttribute->Hooks(), (std::vector<std::string>{"AfterAddition", "BeforeForget", "BeforeRemoval"}));
  int aNbWithForgotten = 0;
  for (TDF_AttributeIterator anIter(aLabel, false); anIter.More(); anIter.Next())
    ++aNbWithForgotten;
  EXPECT_EQ(aNbWithForgotten, 2);

  // The removed attribute can go on another label.
  aData->Root().AddAttribute(anAttribute);
  EXPECT_EQ(anAttribute->Label(), aData->Root());
}

TEST(TDF_Label, ForgetAllAttributes)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aTop = aData->Root().FindChild(1);
  const TDF_Label aChild = aTop.FindChild(1);
  const TDF_Label aGrandChild = aChild.FindChild(4);
  for (const TDF_Label& aLabel : {aTop, aChild, aGrandChild})
    TDF_TestAttribute::Set(aLabel, 1);

  aTop.ForgetAllAttributes(false);
  EXPECT_FALSE(aTop.HasAttribute());
  EXPECT_TRUE(aChild.HasAttribute()) << "children kept without the flag";

  aTop.ForgetAllAttributes(true);
  EXPECT_FALSE(aChild.HasAttribute());
  EXPECT_FALSE(aGrandChild.HasAttribute());
  EXPECT_EQ(TDF_Tool::NbLabels(aTop), 3) << "labels stay, attributes go";
  EXPECT_EQ(TDF_Tool::NbAttributes(aData->Root()), 0);
}

TEST(TDF_Label, AttributesOutliveTheirData)
{
  quorvane::handle<TDF_TestAttribute> anAttribute;
  {
    quorvane::handle<TDF_Data> aData = new TDF_Data();
    anAttribute = TDF_TestAttribute::Set(aData->Root().FindChild(1).FindChild(2), 3);
  }
  EXPECT_TRUE(anAttribute->Label().IsNull());
  EXPECT_FALSE(anAttribute->IsValid());
  EXPECT_EQ(anAttribute->Value(), 3);
}

TEST(TDF_TagSource, TagsAreNeverGivenTwice)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aLabel = aData->Root().FindChild(1);
  aLabel.FindChild(4);
  const TDF_Label aFirst = TDF_TagSource::NewChild(aLabel);
  EXPECT_EQ(aFirst.Tag(), 5) << "above the children made without it";
  const TDF_Label aSecond = TDF_TagSource::NewChild(aLabel);
  EXPECT_EQ(aSecond.Tag(), 6);
  // An aborted transaction takes the counter back, but the label made in it
  // stays, so its tag is still not given again.
  aData->OpenTransaction();
  EXPECT_EQ(TDF_TagSource::NewChild(aLabel).Tag(), 7);
  aData->AbortTransaction();
  EXPECT_EQ(TDF_TagSource::Set(aLabel)->Get(), 6);
  EXPECT_EQ(TDF_TagSource::NewChild(aLabel).Tag(), 8);
}

TEST(TDF_LabelMapHasher, LabelsAsKeys)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  TDF_LabelMap aMap;
  for (int aTag = 1; aTag <= 100; ++aTag)
    EXPECT_TRUE(aMap.Add(aData->Root().FindChild(aTag)));
  EXPECT_FALSE(aMap.Add(aData->Root().FindChild(50)));
  EXPECT_EQ(aMap.Extent(), 100);
  EXPECT_TRUE(aMap.Contains(aData->Root().FindChild(100)));
  EXPECT_FALSE(aMap.Contains(aData->Root()));
}

TEST(TDF_Label, DeepTreesNeedNoDeepStack)
{
  // A reader may build label chains as deep as its file is long.
  const int aDepth = 200000;
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  TDF_Label aLabel = aData->Root();
  for (int aLevel = 0; aLevel < aDepth; ++aLevel)
  {
    aLabel = aLabel.FindChild(1);
    TDF_TestAttribute::Set(aLabel, aLevel);
  }
  EXPECT_EQ(aLabel.Depth(), aDepth);
  EXPECT_TRUE(aLabel.IsDescendant(aData->Root()));
  EXPECT_EQ(TDF_Tool::NbLabels(aData->Root()), aDepth + 1);
  EXPECT_EQ(TDF_Tool::Entry(aLabel).Length(), 2 * aDepth + 1);
  aData->Root().ForgetAllAttributes(true);
  EXPECT_EQ(TDF_Tool::NbAttributes(aData->Root()), 0);
  aData.Nullify();
}
