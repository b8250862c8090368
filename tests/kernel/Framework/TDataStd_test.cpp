#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TDF_Data.hxx>
#include <TDF_Delta.hxx>
#include <TDataStd_AsciiString.hxx>
#include <TDataStd_ByteArray.hxx>
#include <TDataStd_ChildNodeIterator.hxx>
#include <TDataStd_Comment.hxx>
#include <TDataStd_ExtStringArray.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_IntegerArray.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_NamedData.hxx>
#include <TDataStd_Real.hxx>
#include <TDataStd_RealArray.hxx>
#include <TDataStd_TreeNode.hxx>
#include <TDataStd_UAttribute.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
  //! Sets a first value, then a second one inside a transaction, and reads
  //! the value back as text.
  struct ScalarCase
  {
    const char*                                   Name;
    std::function<void(const TDF_Label&, int)>    Set; // 0: first value, 1: second
    std::function<std::string(const TDF_Label&)> Get; // empty when absent
    std::string                                   First;
    std::string                                   Second;
  };

  template <class A>
  std::string textOf(const TDF_Label& theLabel)
  {
    quorvane::handle<A> anAttribute;
    if (!theLabel.FindAttribute(A::GetID(), anAttribute))
      return std::string();
    std::ostringstream aStream;
    aStream << anAttribute->Get();
    return aStream.str();
  }

  const ScalarCase THE_SCALARS[] = {
    {"name", [](const TDF_Label& theL, int theI) { TDataStd_Name::Set(theL, theI == 0 ? "bolt" : "nut"); },
     textOf<TDataStd_Name>, "bolt", "nut"},
    {"comment", [](const TDF_Label& theL, int theI) { TDataStd_Comment::Set(theL, theI == 0 ? "a" : "b"); },
     textOf<TDataStd_Comment>, "a", "b"},
    {"ascii string", [](const TDF_Label& theL, int theI) { TDataStd_AsciiString::Set(theL, theI == 0 ? "x" : "y"); },
     textOf<TDataStd_AsciiString>, "x", "y"},
    {"integer", [](const TDF_Label& theL, int theI) { TDataStd_Integer::Set(theL, theI == 0 ? 7 : -3); },
     textOf<TDataStd_Integer>, "7", "-3"},
    {"real", [](const TDF_Label& theL, int theI) { TDataStd_Real::Set(theL, theI == 0 ? 0.5 : 2.25); },
     textOf<TDataStd_Real>, "0.5", "2.25"},
  };
}

TEST(TDataStd, ScalarAttributesFollowTransactions)
{
  for (const ScalarCase& aCase : THE_SCALARS)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<TDF_Data> aData = new TDF_Data();
    const TDF_Label aLabel = aData->Root().FindChild(1);
    EXPECT_EQ(aCase.Get(aLabel), "");
    aCase.Set(aLabel, 0);
    EXPECT_EQ(aCase.Get(aLabel), aCase.First);

    aData->OpenTransaction();
    aCase.Set(aLabel, 1);
    EXPECT_EQ(aCase.Get(aLabel), aCase.Second);
    aData->AbortTransaction();
    EXPECT_EQ(aCase.Get(aLabel), aCase.First);

    aData->OpenTransaction();
    aCase.Set(aLabel, 1);
    const quorvane::handle<TDF_Delta> aDelta = aData->CommitTransaction(true);
    EXPECT_EQ(aCase.Get(aLabel), aCase.Second);
    aData->Undo(aDelta);
    EXPECT_EQ(aCase.Get(aLabel), aCase.First);

    // Setting the value it has makes no undo step.
    aData->OpenTransaction();
    aCase.Set(aLabel, 0);
    EXPECT_TRUE(aData->CommitTransaction(true)->IsEmpty());
    EXPECT_EQ(aLabel.NbAttributes(), 1);
  }
}

TEST(TDataStd, UserIDsKeepAttributesApart)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aLabel = aData->Root().FindChild(1);
  const Standard_GUID aUserID("0b5d1a7e-2f39-4c57-9a1e-8a6c3d1f2e44");
  TDataStd_Integer::Set(aLabel, 1);
  const quorvane::handle<TDataStd_Integer> aUser = TDataStd_Integer::Set(aLabel, aUserID, 2);
  EXPECT_EQ(aUser->ID(), aUserID);
  EXPECT_EQ(aLabel.NbAttributes(), 2);
  quorvane::handle<TDataStd_Integer> aDefault;
  ASSERT_TRUE(aLabel.FindAttribute(TDataStd_Integer::GetID(), aDefault));
  EXPECT_EQ(aDefault->Get(), 1);
  // A copy keeps the user ID.
  const quorvane::handle<TDF_Attribute> aCopy = aUser->BackupCopy();
  EXPECT_EQ(aCopy->ID(), aUserID);

  EXPECT_THROW(TDataStd_UAttribute::Set(aLabel, aUserID), Standard_DomainError) << "the ID is taken by the integer";
  const Standard_GUID aMarkID("9c2e4b61-7a3d-4f58-b0c9-1d2e3f4a5b6c");
  const quorvane::handle<TDataStd_UAttribute> aMark = TDataStd_UAttribute::Set(aLabel, aMarkID);
  EXPECT_EQ(TDataStd_UAttribute::Set(aLabel, aMarkID), aMark);
  EXPECT_TRUE(aLabel.IsAttribute(aMarkID));
}

TEST(TDataStd, ArraysOwnTheirItems)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aLabel = aData->Root().FindChild(1);
  const quorvane::handle<TDataStd_RealArray> anArray = TDataStd_RealArray::Set(aLabel, 0, 16);
  EXPECT_EQ(anArray->Length(), 17);
  EXPECT_EQ(anArray->Lower(), 0);
  EXPECT_EQ(anArray->Value(16), 0.0) << "new items are zero";
  anArray->SetValue(5, 1.5);
  EXPECT_THROW(anArray->SetValue(17, 1.0), Standard_OutOfRange);
  EXPECT_THROW(anArray->Value(-1), Standard_OutOfRange);
  EXPECT_EQ(TDataStd_RealArray::Set(aLabel, 0, 16), anArray);
  EXPECT_EQ(anArray->Value(5), 1.5) << "same bounds keep the items";

  // Items changed in place are still undone: the backup is a copy.
  aData->OpenTransaction();
  anArray->SetValue(5, 2.5);
  anArray->SetValue(6, 3.5);
  aData->AbortTransaction();
  EXPECT_EQ(anArray->Value(5), 1.5);
  EXPECT_EQ(anArray->Value(6), 0.0);

  // ChangeArray copies: the caller's array stays the caller's.
  quorvane::handle<TColStd_HArray1OfReal> aSource = new TColStd_HArray1OfReal(1, 2, 4.0);
  anArray->ChangeArray(aSource);
  aSource->SetValue(1, 9.0);
  EXPECT_EQ(anArray->Value(1), 4.0);
  EXPECT_EQ(anArray->Length(), 2);
  aData->OpenTransaction();
  anArray->ChangeArray(anArray->Array());
  EXPECT_TRUE(aData->CommitTransaction(true)->IsEmpty()) << "equal items: no change";

  TDataStd_RealArray::Set(aLabel, 1, 3);
  EXPECT_EQ(anArray->Length(), 3);
  EXPECT_EQ(anArray->Value(1), 0.0) << "new bounds, new items";

  const quorvane::handle<TDataStd_ExtStringArray> aTexts = TDataStd_ExtStringArray::Set(aLabel, 1, 2);
  aTexts->SetValue(2, "two");
  const quorvane::handle<TDataStd_ByteArray> aBytes = TDataStd_ByteArray::Set(aLabel, 1, 0);
  EXPECT_EQ(aBytes->Length(), 0);
  const quorvane::handle<TDataStd_IntegerArray> anInts = TDataStd_IntegerArray::Set(aLabel, -1, 1);
  anInts->SetValue(-1, 8);
  EXPECT_EQ(aLabel.NbAttributes(), 4);
  EXPECT_EQ(TCollection_AsciiString(aTexts->Value(2)), TCollection_AsciiString("two"));
}

namespace
{
  //! A named data whose values arrive only when asked.
  class DeferredNamedData : public TDataStd_NamedData
  {
  public:
    Standard_Boolean HasDeferredData() const override { return myIsPending; }
    Standard_Boolean LoadDeferredData(Standard_Boolean theToKeep) override
    {
      if (!myIsPending)
        return Standard_False;
      clear();
      setInteger("late", 42);
      myIsPending = theToKeep;
      return Standard_True;
    }
    Standard_Boolean UnloadDeferredData() override
    {
      clear();
      return Standard_True;
    }

  private:
    Standard_Boolean myIsPending = Standard_True;
  };
}

TEST(TDataStd_NamedData, ValuesByKind)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aLabel = aData->Root().FindChild(1);
  const quorvane::handle<TDataStd_NamedData> aNamed = TDataStd_NamedData::Set(aLabel);
  EXPECT_FALSE(aNamed->HasIntegers());
  EXPECT_EQ(aNamed->GetInteger("missing"), 0);
  EXPECT_EQ(aNamed->GetReal("missing"), 0.0);
  EXPECT_EQ(aNamed->GetString("missing").Length(), 0);
  EXPECT_TRUE(aNamed->GetArrayOfReals("missing").IsNull());

  aNamed->SetInteger("b", 1);
  aNamed->SetReal("c", 0.1);
  aNamed->SetString("a", "text");
  aNamed->SetByte("d", 200);
  quorvane::handle<TColStd_HArray1OfInteger> anInts = new TColStd_HArray1OfInteger(1, 3);
  anInts->SetValue(1, 1);
  anInts->SetValue(2, 2);
  anInts->SetValue(3, 3);
  aNamed->SetArrayOfIntegers("e", anInts);
  anInts->SetValue(1, 100);
  aNamed->SetArrayOfReals("f", new TColStd_HArray1OfReal(1, 2, 0.5));

  EXPECT_TRUE(aNamed->HasInteger("b"));
  EXPECT_FALSE(aNamed->HasInteger("a")) << "one map per kind";
  EXPECT_EQ(aNamed->GetByte("d"), 200);
  EXPECT_EQ(aNamed->GetArrayOfIntegers("e")->Value(1), 1) << "the array is stored as a copy";
  EXPECT_EQ(aNamed->GetIntegersContainer().Extent(), 1);
  EXPECT_EQ(aNamed->GetRealsContainer().Extent(), 1);
  EXPECT_EQ(aNamed->GetStringsContainer().Extent(), 1);
  EXPECT_EQ(aNamed->GetBytesContainer().Extent(), 1);
  EXPECT_EQ(aNamed->GetArraysOfIntegersContainer().Extent(), 1);
  EXPECT_EQ(aNamed->GetArraysOfRealsContainer().Extent(), 1);

  // Upper-case setters are undone, lower-case ones are not.
  aData->OpenTransaction();
  aNamed->SetInteger("b", 2);
  aNamed->GetArrayOfReals("f")->SetValue(1, 7.0);
  aData->AbortTransaction();
  EXPECT_EQ(aNamed->GetInteger("b"), 1);
  EXPECT_EQ(aNamed->GetArrayOfReals("f")->Value(1), 0.5) << "arrays of the backup are copies too";

  aData->OpenTransaction();
  aNamed->Clear();
  EXPECT_FALSE(aNamed->HasStrings());
  aData->AbortTransaction();
  EXPECT_TRUE(aNamed->HasStrings());
}

TEST(TDataStd_NamedData, DeferredDataThroughTheBase)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const TDF_Label aLabel = aData->Root().FindChild(1);
  aLabel.AddAttribute(new DeferredNamedData());
  quorvane::handle<TDataStd_NamedData> aNamed;
  ASSERT_TRUE(aLabel.FindAttribute(TDataStd_NamedData::GetID(), aNamed));
  EXPECT_TRUE(aNamed->HasDeferredData());
  EXPECT_FALSE(aNamed->HasIntegers());
  EXPECT_TRUE(aNamed->LoadDeferredData());
  EXPECT_EQ(aNamed->GetInteger("late"), 42);
  EXPECT_FALSE(aNamed->HasDeferredData()) << "loaded without keeping the source";
  EXPECT_FALSE(aNamed->LoadDeferredData());

  const quorvane::handle<TDataStd_NamedData> aPlain = TDataStd_NamedData::Set(aData->Root());
  EXPECT_FALSE(aPlain->HasDeferredData());
  EXPECT_FALSE(aPlain->LoadDeferredData(true));
  EXPECT_FALSE(aPlain->UnloadDeferredData());
}

namespace
{
  std::vector<int> childTags(const quorvane::handle<TDataStd_TreeNode>& theNode, const bool theAllLevels = false)
  {
    std::vector<int> aTags;
    for (TDataStd_ChildNodeIterator anIter(theNode, theAllLevels); anIter.More(); anIter.Next())
      aTags.push_back(anIter.Value()->Label().Tag());
    return aTags;
  }
}

TEST(TDataStd_TreeNode, Links)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  std::vector<quorvane::handle<TDataStd_TreeNode>> aNodes(1);
  for (int aTag = 1; aTag <= 6; ++aTag)
    aNodes.push_back(TDataStd_TreeNode::Set(aData->Root().FindChild(aTag)));
  const quorvane::handle<TDataStd_TreeNode>& aFather = aNodes[1];

  EXPECT_TRUE(aFather->Append(aNodes[2]));
  EXPECT_TRUE(aFather->Append(aNodes[4]));
  EXPECT_TRUE(aFather->Prepend(aNodes[3]));
  EXPECT_TRUE(aNodes[4]->InsertBefore(aNodes[5]));
  EXPECT_TRUE(aNodes[3]->InsertAfter(aNodes[6]));
  EXPECT_EQ(childTags(aFather), (std::vector<int>{3, 6, 2, 5, 4}));
  EXPECT_EQ(aFather->Last(), aNodes[4]);
  EXPECT_EQ(aNodes[2]->Previous(), aNodes[6]);
  EXPECT_TRUE(aFather->IsFather(aNodes[5]));
  EXPECT_TRUE(aNodes[5]->IsChild(aFather));

  EXPECT_TRUE(aNodes[2]->Append(aNodes[5])) << "moving a node takes it out of its place";
  EXPECT_EQ(childTags(aFather), (std::vector<int>{3, 6, 2, 4}));
  EXPECT_EQ(childTags(aFather, true), (std::vector<int>{3, 6, 2, 5, 4}));
  EXPECT_EQ(aNodes[5]->Depth(), 2);
  EXPECT_EQ(aNodes[5]->Root(), aFather);
  EXPECT_TRUE(aFather->IsAscendant(aNodes[5]));
  EXPECT_TRUE(aNodes[5]->IsDescendant(aFather));
  EXPECT_EQ(aFather->NbChildren(true), 5);

  EXPECT_FALSE(aNodes[5]->Append(aFather)) << "no cycle";
  EXPECT_FALSE(aFather->Append(aFather));
  const quorvane::handle<TDataStd_TreeNode> anOtherTree =
    TDataStd_TreeNode::Set(aData->Root().FindChild(9), Standard_GUID("4f1c3a2b-6d5e-4c7a-8b9d-0e1f2a3b4c5d"));
  EXPECT_THROW(aFather->Append(anOtherTree), Standard_DomainError);

  EXPECT_TRUE(aNodes[4]->Remove());
  EXPECT_EQ(aFather->Last(), aNodes[2]);
  EXPECT_TRUE(aNodes[4]->IsRoot());
}

TEST(TDataStd_TreeNode, ForgetAndUndoKeepTheTreeWhole)
{
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  std::vector<quorvane::handle<TDataStd_TreeNode>> aNodes(1);
  for (int aTag = 1; aTag <= 4; ++aTag)
    aNodes.push_back(TDataStd_TreeNode::Set(aData->Root().FindChild(aTag)));
  aNodes[1]->Append(aNodes[2]);
  aNodes[1]->Append(aNodes[3]);
  aNodes[3]->Append(aNodes[4]);

  aData->OpenTransaction();
  aNodes[3]->Label().ForgetAllAttributes(false);
  EXPECT_EQ(childTags(aNodes[1]), (std::vector<int>{2})) << "a forgotten node leaves its tree";
  EXPECT_TRUE(aNodes[4]->IsRoot()) << "and its children become roots";
  TDataStd_TreeNode::Set(aData->Root().FindChild(5));
  quorvane::handle<TDataStd_TreeNode> aNew;
  TDataStd_TreeNode::Find(aData->Root().FindChild(5), aNew);
  aNodes[1]->Prepend(aNew);
  EXPECT_EQ(childTags(aNodes[1]), (std::vector<int>{5, 2}));
  aData->AbortTransaction();

  EXPECT_EQ(childTags(aNodes[1], true), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(aNodes[4]->Father(), aNodes[3]);
  EXPECT_EQ(aNodes[2]->Next(), aNodes[3]);
  EXPECT_FALSE(aData->Root().FindChild(5).HasAttribute());

  // Outside a transaction the forget is final and the tree stays consistent.
  aNodes[2]->Label().ForgetAllAttributes();
  EXPECT_EQ(childTags(aNodes[1]), (std::vector<int>{3}));
  EXPECT_FALSE(aNodes[3]->HasPrevious());
}
