#include <Standard_DomainError.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TNaming_Builder.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

namespace
{
  int integerOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Integer> anInteger;
    return theLabel.FindAttribute(TDataStd_Integer::GetID(), anInteger) ? anInteger->Get() : -1;
  }

  std::string nameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    return theLabel.FindAttribute(TDataStd_Name::GetID(), aName) ? TCollection_AsciiString(aName->Get()).ToCString()
                                                                 : std::string("<none>");
  }
}

TEST(TDocStd_Document, MainLabelAndOwner)
{
  quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
  EXPECT_STREQ(TDF_Tool::Entry(aDocument->Main()).ToCString(), "0:1");
  EXPECT_TRUE(aDocument->IsEmpty());
  EXPECT_EQ(TCollection_AsciiString(aDocument->StorageFormat()), TCollection_AsciiString("BinXCAF"));
  const TDF_Label aDeep = aDocument->Main().FindChild(3).FindChild(4);
  EXPECT_EQ(TDocStd_Document::Get(aDeep), aDocument);
  EXPECT_FALSE(aDocument->IsEmpty());
  EXPECT_FALSE(aDocument->IsSaved());
  EXPECT_FALSE(aDocument->IsOpened()) << "made outside an application";

  const int aCurrent = aDocument->StorageFormatVersion();
  aDocument->ChangeStorageFormatVersion(7);
  EXPECT_EQ(aDocument->StorageFormatVersion(), 7);
  aDocument->ChangeStorageFormatVersion(aCurrent);

  // The data may outlive its document; it then has no owner.
  quorvane::handle<TDF_Data> aData = aDocument->GetData();
  aDocument.Nullify();
  EXPECT_TRUE(TDocStd_Document::Get(aData->Root()).IsNull());
}

TEST(TDocStd_Document, CommandsAbortAndCommit)
{
  quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
  const TDF_Label aLabel = aDocument->Main().FindChild(1);
  TDataStd_Name::Set(aLabel, "before");
  TDataStd_Integer::Set(aLabel, 1);
  TopoDS_Compound aFirst, aSecond;
  TopoDS_Builder().MakeCompound(aFirst);
  TopoDS_Builder().MakeCompound(aSecond);
  TNaming_Builder(aLabel).Generated(aFirst);

  EXPECT_FALSE(aDocument->HasOpenCommand());
  aDocument->OpenCommand();
  EXPECT_TRUE(aDocument->HasOpenCommand());
  EXPECT_THROW(aDocument->OpenCommand(), Standard_DomainError);
  TDataStd_Name::Set(aLabel, "after");
  TDataStd_Integer::Set(aLabel, 2);
  TNaming_Builder(aLabel).Generated(aSecond);
  TDataStd_Integer::Set(aDocument->Main().FindChild(2), 5);
  aDocument->AbortCommand();
  EXPECT_FALSE(aDocument->HasOpenCommand());
  EXPECT_EQ(nameOf(aLabel), "before");
  EXPECT_EQ(integerOf(aLabel), 1);
  quorvane::handle<TNaming_NamedShape> aNamed;
  aLabel.FindAttribute(TNaming_NamedShape::GetID(), aNamed);
  EXPECT_TRUE(aNamed->Get().IsEqual(aFirst));
  EXPECT_EQ(integerOf(aDocument->Main().FindChild(2)), -1);

  aDocument->OpenCommand();
  EXPECT_FALSE(aDocument->CommitCommand()) << "nothing changed";
  EXPECT_FALSE(aDocument->IsModified());
  aDocument->OpenCommand();
  TDataStd_Integer::Set(aLabel, 3);
  EXPECT_TRUE(aDocument->CommitCommand());
  EXPECT_TRUE(aDocument->IsModified());
  EXPECT_EQ(aDocument->GetAvailableUndos(), 0) << "no undo kept with a zero limit";
  EXPECT_FALSE(aDocument->CommitCommand()) << "no command open";

  aDocument->SetNestedTransactionMode();
  aDocument->OpenCommand();
  aDocument->OpenCommand();
  TDataStd_Integer::Set(aLabel, 4);
  EXPECT_FALSE(aDocument->CommitCommand()) << "a nested command belongs to the enclosing one";
  EXPECT_TRUE(aDocument->HasOpenCommand());
  aDocument->AbortCommand();
  EXPECT_EQ(integerOf(aLabel), 3);
}

TEST(TDocStd_Document, UndoRedoWithLimit)
{
  quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
  aDocument->SetUndoLimit(2);
  const TDF_Label aLabel = aDocument->Main().FindChild(1);
  TDataStd_Integer::Set(aLabel, 0);
  for (int aValue = 1; aValue <= 3; ++aValue)
  {
    aDocument->NewCommand();
    TDataStd_Integer::Set(aLabel, aValue);
    aDocument->CommitCommand();
  }
  // A command that changes nothing must not spoil the steps before it.
  aDocument->OpenCommand();
  aDocument->CommitCommand();
  EXPECT_EQ(aDocument->GetAvailableUndos(), 2);

  EXPECT_TRUE(aDocument->Undo());
  EXPECT_EQ(integerOf(aLabel), 2);
  EXPECT_TRUE(aDocument->Undo());
  EXPECT_EQ(integerOf(aLabel), 1);
  EXPECT_FALSE(aDocument->Undo()) << "the oldest step went beyond the limit";
  EXPECT_EQ(aDocument->GetAvailableRedos(), 2);

  EXPECT_TRUE(aDocument->Redo());
  EXPECT_EQ(integerOf(aLabel), 2);

  // An open command is aborted by an undo and opened again after it.
  aDocument->OpenCommand();
  TDataStd_Integer::Set(aDocument->Main().FindChild(9), 9);
  EXPECT_TRUE(aDocument->Undo());
  EXPECT_TRUE(aDocument->HasOpenCommand());
  EXPECT_EQ(integerOf(aLabel), 1);
  EXPECT_EQ(integerOf(aDocument->Main().FindChild(9)), -1);
  aDocument->AbortCommand();

  // A new step forgets the redo ones.
  aDocument->OpenCommand();
  TDataStd_Integer::Set(aLabel, 7);
  aDocument->CommitCommand();
  EXPECT_EQ(aDocument->GetAvailableRedos(), 0);
  EXPECT_TRUE(aDocument->Undo());
  EXPECT_EQ(integerOf(aLabel), 1);

  aDocument->SetUndoLimit(0);
  EXPECT_EQ(aDocument->GetAvailableUndos(), 0);
  aDocument->ClearUndos();
  EXPECT_EQ(aDocument->GetAvailableRedos(), 0);
}
