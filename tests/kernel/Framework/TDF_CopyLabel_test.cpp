#include "TDF_TestAttribute.hxx"

#include <TDF_ClosureTool.hxx>
#include <TDF_CopyLabel.hxx>
#include <TDF_Data.hxx>
#include <TDF_Reference.hxx>
#include <TDF_Tool.hxx>

#include <gtest/gtest.h>

namespace
{
  int valueOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDF_TestAttribute> anAttribute;
    return theLabel.FindAttribute(TDF_TestAttribute::GetID(), anAttribute) ? anAttribute->Value() : -1;
  }

  TDF_Label referenceOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDF_Reference> aReference;
    return theLabel.FindAttribute(TDF_Reference::GetID(), aReference) ? aReference->Get() : TDF_Label();
  }

  //! A source sub-tree 0:1:1 with values, an inner reference (0:1:1:2 -> 0:1:1:1)
  //! and an outer one (0:1:1:3 -> 0:1:9).
  struct Source
  {
    quorvane::handle<TDF_Data> Data = new TDF_Data();
    TDF_Label Top = Data->Root().FindChild(1).FindChild(1);
    TDF_Label Outside = Data->Root().FindChild(1).FindChild(9);
    Source()
    {
      TDF_TestAttribute::Set(Top, 1);
      TDF_TestAttribute::Set(Top.FindChild(1), 11);
      TDF_Reference::Set(Top.FindChild(2), Top.FindChild(1));
      TDF_Reference::Set(Top.FindChild(3), Outside);
      TDF_TestAttribute::Set(Top.FindChild(3).FindChild(7), 37);
    }
  };
}

TEST(TDF_CopyLabel, BetweenTwoDocuments)
{
  Source aSource;
  quorvane::handle<TDF_Data> aTargetData = new TDF_Data();
  const TDF_Label aTarget = aTargetData->Root().FindChild(1).FindChild(5);

  TDF_CopyLabel aCopy(aSource.Top, aTarget);
  aCopy.Perform();
  ASSERT_TRUE(aCopy.IsDone());

  EXPECT_EQ(valueOf(aTarget), 1);
  EXPECT_EQ(valueOf(aTarget.FindChild(1, false)), 11);
  EXPECT_EQ(valueOf(aTarget.FindChild(3, false).FindChild(7, false)), 37) << "descendants at any depth";
  EXPECT_EQ(referenceOf(aTarget.FindChild(2, false)), aTarget.FindChild(1, false))
    << "a reference inside the copied tree points to the copy";
  EXPECT_TRUE(aTarget.FindChild(3, false).IsAttribute(TDF_Reference::GetID()));
  EXPECT_TRUE(referenceOf(aTarget.FindChild(3, false)).IsNull())
    << "a reference out of the tree is cut across documents";
  EXPECT_EQ(TDF_Tool::NbAttributes(aTarget), TDF_Tool::NbAttributes(aSource.Top));

  quorvane::handle<TDF_Attribute> aSourceAtt, aCopiedAtt;
  aSource.Top.FindAttribute(TDF_TestAttribute::GetID(), aSourceAtt);
  ASSERT_TRUE(aCopy.RelocationTable()->HasRelocation(aSourceAtt, aCopiedAtt));
  EXPECT_EQ(aCopiedAtt->Label(), aTarget);

  // The source is untouched.
  EXPECT_EQ(referenceOf(aSource.Top.FindChild(3)), aSource.Outside);
  EXPECT_EQ(referenceOf(aSource.Top.FindChild(2)), aSource.Top.FindChild(1));
}

TEST(TDF_CopyLabel, InsideOneDocument)
{
  Source aSource;
  const TDF_Label aTarget = aSource.Data->Root().FindChild(2);
  TDF_CopyLabel aCopy(aSource.Top, aTarget);
  aCopy.Perform();
  ASSERT_TRUE(aCopy.IsDone());
  EXPECT_EQ(referenceOf(aTarget.FindChild(3, false)), aSource.Outside) << "an outer reference stays in the same data";
  EXPECT_EQ(referenceOf(aTarget.FindChild(2, false)), aTarget.FindChild(1, false));

  // Copying a label into its own sub-tree is refused.
  TDF_CopyLabel aLoop(aSource.Top, aSource.Top.FindChild(1));
  aLoop.Perform();
  EXPECT_FALSE(aLoop.IsDone());
  TDF_CopyLabel aNull(TDF_Label(), aTarget);
  aNull.Perform();
  EXPECT_FALSE(aNull.IsDone());
}

TEST(TDF_CopyLabel, FilterAndExistingTargetAttributes)
{
  Source aSource;
  quorvane::handle<TDF_Data> aTargetData = new TDF_Data();
  const TDF_Label aTarget = aTargetData->Root().FindChild(1);
  const quorvane::handle<TDF_TestAttribute> anExisting = TDF_TestAttribute::Set(aTarget, 99);

  TDF_IDFilter aFilter;
  aFilter.Ignore(TDF_Reference::GetID());
  TDF_CopyLabel aCopy(aSource.Top, aTarget);
  aCopy.UseFilter(aFilter);
  aCopy.Perform();
  ASSERT_TRUE(aCopy.IsDone());
  EXPECT_EQ(valueOf(aTarget), 1) << "an attribute of the same ID on the target receives the paste";
  quorvane::handle<TDF_TestAttribute> aNow;
  aTarget.FindAttribute(TDF_TestAttribute::GetID(), aNow);
  EXPECT_EQ(aNow, anExisting);
  EXPECT_EQ(TDF_Tool::NbAttributes(aTarget), 3) << "references filtered out";
}

TEST(TDF_RelocationTable, Modes)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aSource = aData->Root().FindChild(1);
  const TDF_Label aTarget = aData->Root().FindChild(2);
  const TDF_Label aDeep = aSource.FindChild(3).FindChild(4);

  quorvane::handle<TDF_RelocationTable> aTable = new TDF_RelocationTable();
  aTable->SetRelocation(aSource, aTarget);
  TDF_Label aFound;
  EXPECT_TRUE(aTable->HasRelocation(aSource, aFound));
  EXPECT_EQ(aFound, aTarget);
  EXPECT_FALSE(aTable->HasRelocation(aDeep, aFound));
  EXPECT_TRUE(aFound.IsNull());

  aTable->AfterRelocate(true);
  ASSERT_TRUE(aTable->HasRelocation(aDeep, aFound));
  EXPECT_STREQ(TDF_Tool::Entry(aFound).ToCString(), "0:2:3:4") << "built under the nearest relocated ancestor";

  aTable->AfterRelocate(false);
  aTable->SelfRelocate(true);
  ASSERT_TRUE(aTable->HasRelocation(aDeep, aFound));
  EXPECT_EQ(aFound, aDeep);

  const quorvane::handle<TDF_Attribute> anAttribute = TDF_TestAttribute::Set(aSource, 1);
  quorvane::handle<TDF_TestAttribute> aTyped;
  EXPECT_TRUE(aTable->HasRelocation(anAttribute, aTyped));
  EXPECT_EQ(aTyped, anAttribute);
}

TEST(TDF_Tool, SelfContainedSubTrees)
{
  Source aSource;
  EXPECT_FALSE(TDF_Tool::IsSelfContained(aSource.Top)) << "0:1:1:3 refers out";
  EXPECT_TRUE(TDF_Tool::IsSelfContained(aSource.Top.FindChild(1)));
  EXPECT_TRUE(TDF_Tool::IsSelfContained(aSource.Data->Root().FindChild(1)));
  TDF_IDFilter aFilter;
  aFilter.Ignore(TDF_Reference::GetID());
  EXPECT_TRUE(TDF_Tool::IsSelfContained(aSource.Top, aFilter));

  TDF_AttributeMap aReferers;
  TDF_Tool::OutReferers(aSource.Top, aReferers);
  EXPECT_EQ(aReferers.Extent(), 1);

  // A closure with references reaches the outer label.
  quorvane::handle<TDF_DataSet> aDataSet = new TDF_DataSet();
  aDataSet->AddRoot(aSource.Top.FindChild(3));
  TDF_ClosureTool::Closure(aDataSet);
  EXPECT_TRUE(aDataSet->ContainsLabel(aSource.Outside));
  EXPECT_TRUE(aDataSet->ContainsLabel(aSource.Top.FindChild(3).FindChild(7)));
  TDF_ClosureMode aMode;
  aMode.References(false);
  quorvane::handle<TDF_DataSet> aLocal = new TDF_DataSet();
  aLocal->AddRoot(aSource.Top.FindChild(3));
  TDF_ClosureTool::Closure(aLocal, TDF_IDFilter(), aMode);
  EXPECT_FALSE(aLocal->ContainsLabel(aSource.Outside));
  EXPECT_EQ(aLocal->Attributes().Extent(), 2);
}
