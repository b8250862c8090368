#include "TDF_TestAttribute.hxx"

#include <Standard_ImmutableObject.hxx>
#include <TDF_AttributeIterator.hxx>
#include <TDF_Data.hxx>
#include <TDF_Delta.hxx>
#include <TDF_Reference.hxx>
#include <TDF_DeltaOnAddition.hxx>
#include <TDF_DeltaOnForget.hxx>
#include <TDF_DeltaOnModification.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  //! The value on the label, or -1 when it holds no test attribute.
  int valueOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDF_TestAttribute> anAttribute;
    return theLabel.FindAttribute(TDF_TestAttribute::GetID(), anAttribute) ? anAttribute->Value() : -1;
  }

  struct Fixture
  {
    quorvane::handle<TDF_Data> Data = new TDF_Data();
    TDF_Label A = Data->Root().FindChild(1);
    TDF_Label B = Data->Root().FindChild(2);
    Fixture()
    {
      TDF_TestAttribute::Set(A, 10);
    }
  };

  //! A change made inside one transaction, with the values it leaves on A and B.
  struct Change
  {
    const char*                  Name;
    std::function<void(Fixture&)> Apply;
    int                          ValueA;
    int                          ValueB;
  };

  const Change THE_CHANGES[] = {
    {"modify", [](Fixture& theF) { TDF_TestAttribute::Set(theF.A, 11); }, 11, -1},
    {"modify twice", [](Fixture& theF) { TDF_TestAttribute::Set(theF.A, 11); TDF_TestAttribute::Set(theF.A, 12); }, 12, -1},
    {"add", [](Fixture& theF) { TDF_TestAttribute::Set(theF.B, 20); }, 10, 20},
    {"add then modify", [](Fixture& theF) { TDF_TestAttribute::Set(theF.B, 20)->SetValue(21); }, 10, 21},
    {"forget", [](Fixture& theF) { theF.A.ForgetAllAttributes(); }, -1, -1},
    {"modify then forget", [](Fixture& theF) { TDF_TestAttribute::Set(theF.A, 11); theF.A.ForgetAllAttributes(); }, -1, -1},
    {"forget then add anew", [](Fixture& theF) { theF.A.ForgetAllAttributes(); TDF_TestAttribute::Set(theF.A, 30); }, 30, -1},
    {"add then forget", [](Fixture& theF) { TDF_TestAttribute::Set(theF.B, 20); theF.B.ForgetAllAttributes(); }, 10, -1},
    {"move to another label", [](Fixture& theF) {
       quorvane::handle<TDF_TestAttribute> anAtt;
       theF.A.FindAttribute(TDF_TestAttribute::GetID(), anAtt);
       theF.A.ForgetAttribute(anAtt);
       TDF_TestAttribute::Set(theF.B, anAtt->Value());
     }, -1, 10},
  };
}

TEST(TDF_Data, AbortCommitAndUndoOfEachKindOfChange)
{
  for (const Change& aChange : THE_CHANGES)
  {
    SCOPED_TRACE(aChange.Name);
    {
      Fixture aFix;
      EXPECT_EQ(aFix.Data->OpenTransaction(), 1);
      aChange.Apply(aFix);
      EXPECT_EQ(valueOf(aFix.A), aChange.ValueA);
      EXPECT_EQ(valueOf(aFix.B), aChange.ValueB);
      aFix.Data->AbortTransaction();
      EXPECT_EQ(aFix.Data->Transaction(), 0);
      EXPECT_EQ(valueOf(aFix.A), 10) << "abort";
      EXPECT_EQ(valueOf(aFix.B), -1) << "abort";
      EXPECT_EQ(aFix.A.NbAttributes(), 1);
    }
    {
      Fixture aFix;
      aFix.Data->OpenTransaction();
      aChange.Apply(aFix);
      const quorvane::handle<TDF_Delta> aDelta = aFix.Data->CommitTransaction(true);
      ASSERT_FALSE(aDelta.IsNull());
      EXPECT_EQ(valueOf(aFix.A), aChange.ValueA) << "commit";
      EXPECT_EQ(valueOf(aFix.B), aChange.ValueB) << "commit";

      const quorvane::handle<TDF_Delta> aRedo = aFix.Data->Undo(aDelta, true);
      EXPECT_EQ(valueOf(aFix.A), 10) << "undo";
      EXPECT_EQ(valueOf(aFix.B), -1) << "undo";
      ASSERT_FALSE(aRedo.IsNull());
      EXPECT_EQ(aFix.Data->IsApplicable(aDelta), aDelta->IsEmpty()) << "a delta with changes applies once";

      const quorvane::handle<TDF_Delta> anUndoAgain = aFix.Data->Undo(aRedo, true);
      EXPECT_EQ(valueOf(aFix.A), aChange.ValueA) << "redo";
      EXPECT_EQ(valueOf(aFix.B), aChange.ValueB) << "redo";
      ASSERT_FALSE(anUndoAgain.IsNull());
      aFix.Data->Undo(anUndoAgain);
      EXPECT_EQ(valueOf(aFix.A), 10) << "undo after redo";
      EXPECT_EQ(valueOf(aFix.B), -1) << "undo after redo";
    }
  }
}

TEST(TDF_Data, NestedTransactions)
{
  Fixture aFix;
  aFix.Data->OpenTransaction();
  TDF_TestAttribute::Set(aFix.A, 11);
  EXPECT_EQ(aFix.Data->OpenTransaction(), 2);
  TDF_TestAttribute::Set(aFix.A, 12);
  TDF_TestAttribute::Set(aFix.B, 20);
  aFix.Data->AbortTransaction();
  EXPECT_EQ(valueOf(aFix.A), 11) << "the inner abort goes back to the outer level's state";
  EXPECT_EQ(valueOf(aFix.B), -1);

  aFix.Data->OpenTransaction();
  TDF_TestAttribute::Set(aFix.A, 13);
  TDF_TestAttribute::Set(aFix.B, 21);
  aFix.Data->CommitTransaction();
  EXPECT_EQ(aFix.Data->Transaction(), 1);
  EXPECT_EQ(valueOf(aFix.A), 13);

  aFix.Data->AbortTransaction();
  EXPECT_EQ(valueOf(aFix.A), 10) << "the outer abort undoes the committed inner level too";
  EXPECT_EQ(valueOf(aFix.B), -1);

  // Committed inner levels end up in the outer delta.
  aFix.Data->OpenTransaction();
  aFix.Data->OpenTransaction();
  TDF_TestAttribute::Set(aFix.A, 14);
  aFix.Data->OpenTransaction();
  TDF_TestAttribute::Set(aFix.A, 15);
  const quorvane::handle<TDF_Delta> aDelta = aFix.Data->CommitUntil(1);
  EXPECT_EQ(aFix.Data->Transaction(), 0);
  ASSERT_FALSE(aDelta.IsNull());
  EXPECT_EQ(aDelta->AttributeDeltas().Extent(), 1);
  aFix.Data->Undo(aDelta);
  EXPECT_EQ(valueOf(aFix.A), 10);
}

TEST(TDF_Data, DeltaContents)
{
  Fixture aFix;
  TDF_TestAttribute::NbBackupCopies() = 0;
  aFix.Data->OpenTransaction();
  for (int aValue = 11; aValue < 20; ++aValue)
    TDF_TestAttribute::Set(aFix.A, aValue);
  EXPECT_EQ(TDF_TestAttribute::NbBackupCopies(), 1) << "one copy per transaction, at the first change";
  TDF_TestAttribute::Set(aFix.B, 20);
  const quorvane::handle<TDF_Delta> aDelta = aFix.Data->CommitTransaction(true);
  ASSERT_EQ(aDelta->AttributeDeltas().Extent(), 2);
  EXPECT_TRUE(aDelta->AttributeDeltas().First()->IsKind(QRV_TYPE(TDF_DeltaOnModification)));
  EXPECT_TRUE(aDelta->AttributeDeltas().Last()->IsKind(QRV_TYPE(TDF_DeltaOnAddition)));
  TDF_LabelList aLabels;
  aDelta->Labels(aLabels);
  EXPECT_EQ(aLabels.Extent(), 2);
  EXPECT_EQ(aDelta->EndTime(), aFix.Data->Time());

  // Changes that cancel within the transaction leave nothing to undo.
  aFix.Data->OpenTransaction();
  TDF_TestAttribute::Set(aFix.Data->Root().FindChild(3), 1);
  aFix.Data->Root().FindChild(3).ForgetAllAttributes();
  EXPECT_TRUE(aFix.Data->CommitTransaction(true)->IsEmpty());

  // No transaction: nothing to commit, the change is final.
  EXPECT_TRUE(aFix.Data->CommitTransaction(true).IsNull());
  TDF_TestAttribute::NbBackupCopies() = 0;
  TDF_TestAttribute::Set(aFix.A, 50);
  EXPECT_EQ(TDF_TestAttribute::NbBackupCopies(), 0);
}

TEST(TDF_Data, AbortPutsForgottenAttributeBackInPlace)
{
  Fixture aFix;
  quorvane::handle<TDF_TestAttribute> aFirst;
  aFix.A.FindAttribute(TDF_TestAttribute::GetID(), aFirst);
  aFix.A.AddAttribute(new TDF_Reference());
  aFirst->Hooks().clear();

  aFix.Data->OpenTransaction();
  aFix.A.ForgetAttribute(aFirst);
  EXPECT_TRUE(aFirst->IsForgotten());
  EXPECT_EQ(aFirst->Label(), aFix.A) << "kept on its label while the transaction is open";
  aFix.Data->AbortTransaction();

  EXPECT_TRUE(aFirst->IsValid());
  TDF_AttributeIterator anIter(aFix.A);
  EXPECT_EQ(anIter.Value(), aFirst) << "same object, same place";
  EXPECT_EQ(aFirst->Hooks(), (std::vector<std::string>{"BeforeForget", "AfterUndo"}))
    << "no removal or resume hook while the abort restores";

  // Committed, the forgotten attribute leaves the label.
  aFix.Data->OpenTransaction();
  aFix.A.ForgetAttribute(aFirst);
  aFix.Data->CommitTransaction();
  EXPECT_TRUE(aFirst->Label().IsNull());
}

TEST(TDF_Data, RefusedModification)
{
  Fixture aFix;
  aFix.Data->AllowModification(false);
  EXPECT_THROW(TDF_TestAttribute::Set(aFix.A, 11), Standard_ImmutableObject);
  EXPECT_THROW(TDF_TestAttribute::Set(aFix.B, 1), Standard_ImmutableObject);
  EXPECT_THROW(aFix.A.ForgetAllAttributes(), Standard_ImmutableObject);
  EXPECT_EQ(valueOf(aFix.A), 10);
  EXPECT_FALSE(aFix.B.HasAttribute());
  aFix.Data->AllowModification(true);
  TDF_TestAttribute::Set(aFix.A, 11);
  EXPECT_EQ(valueOf(aFix.A), 11);
}
