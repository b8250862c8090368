#include "AcisData_AcisModel.h"

#include <AcisEnt_Reader.h>
#include <AcisEnt_Writer.h>

#include <Interface_Static.hxx>
#include <OSD_FileTransaction.hxx>
#include <OSD_OpenFile.hxx>

#include <fstream>
#include <vector>

namespace
{
  const char THE_SAB_MAGIC[] = "ACIS BinaryFile";
  const char THE_ASM_MAGIC[] = "ASM BinaryFile4";
  const int THE_MAGIC_LENGTH = 15;

  //! Record counts above this are written as 0 with an end marker.
  const int THE_MAX_COUNTED = 9999;

  //! A version or product parameter, with a default before the norm is set up.
  int headerVersion()
  {
    return Interface_Static::IsPresent("write.sat.header.version") ? Interface_Static::IVal("write.sat.header.version") : 700;
  }
}

AcisData_AcisModel::AcisData_AcisModel()
: AcisData_AcisModel(headerVersion())
{
}

AcisData_AcisModel::AcisData_AcisModel(const int theVersion)
: myHeader(new AcisEnt_SaveFileInfo(theVersion, true, 16)),
  myRootCount(0),
  myNextNumber(0),
  myLines(1),
  myReadStatus(0),
  myCut(0),
  myIsCut(false)
{
  if (Interface_Static::IsPresent("write.sat.header.product"))
    myHeader->SetProductId(Interface_Static::CVal("write.sat.header.product"));
}

AcisData_AcisModel::~AcisData_AcisModel()
{
  release();
}

void AcisData_AcisModel::release()
{
  for (int anIndex = 1; anIndex <= myRecords.Extent(); ++anIndex)
    if (!myRecords.FindFromIndex(anIndex).IsNull())
      myRecords.ChangeFromIndex(anIndex)->NullifyPointers();
}

void AcisData_AcisModel::Init()
{
  myTranslator.Init();
  release();
  myRecords.Clear();
  myRoots.Clear();
  myRootCount = 0;
  myNextNumber = 0;
  myLines = 1;
  myCut = 0;
  myIsCut = false;
}

void AcisData_AcisModel::ReadSaveFile(const char* thePath)
{
  std::ifstream aFile;
  OSD_OpenStream(aFile, thePath, std::ios::in | std::ios::binary);
  char aMagic[THE_MAGIC_LENGTH];
  if (!aFile.is_open() || !aFile.read(aMagic, THE_MAGIC_LENGTH))
  {
    myReadStatus = 1;
    return;
  }
  aFile.seekg(0);
  ReadStream(aFile);
}

void AcisData_AcisModel::ReadStream(std::istream& theStream)
{
  Init();
  myReadStatus = 0;
  myHeader->Subtypes().Clear();
  myLines = 1;
  char aMagic[THE_MAGIC_LENGTH];
  long long anOffset = 0;
  const std::streamsize aGot = theStream.rdbuf()->sgetn(aMagic, THE_MAGIC_LENGTH);
  if (aGot == THE_MAGIC_LENGTH && (std::equal(aMagic, aMagic + THE_MAGIC_LENGTH, THE_SAB_MAGIC)
                                   || std::equal(aMagic, aMagic + THE_MAGIC_LENGTH, THE_ASM_MAGIC)))
  {
    myHeader->SetText(false);
    anOffset = THE_MAGIC_LENGTH;
  }
  else
  {
    for (std::streamsize anIndex = 0; anIndex < std::max<std::streamsize>(aGot, 0); ++anIndex)
      theStream.rdbuf()->sungetc();
    myHeader->SetText(true);
  }

  NCollection_DataMap<int, TCollection_AsciiString> aShared;
  for (bool isFirst = true;; isFirst = false)
  {
    const int aBlockStart = NbRecords();
    AcisEnt_Reader aReader(myHeader);
    aReader.SetOffset(anOffset);
    if (!aReader.ReadHeader(theStream, myLines))
    {
      if (isFirst)
        myReadStatus = 6;
      break;
    }
    myRootCount = myHeader->EntityCount();
    const int aBase = myNextNumber;
    const int aCount = myHeader->RecordCount();
    int aRead = 0;
    while ((aCount <= 0 || aRead < aCount) && aReader.ReadRecord(theStream, myLines, aShared))
    {
      quorvane::handle<AcisEnt_AcisObject> anObject;
      aReader.ToAcisObj(anObject, true);
      ++aRead;
      // An explicit number restarts the count of the records after it.
      if (aReader.ExplicitNumber() >= 0 && aReader.ExplicitNumber() <= INT_MAX - aBase)
      {
        anObject->ResetSequenceNumber(aReader.ExplicitNumber() + aBase);
        myNextNumber = aReader.ExplicitNumber() + aBase;
      }
      else
        anObject->SetSequenceNumber(myNextNumber);
      AddRecord(anObject);
      if (anObject->ObjectType() == AcisAbs_Body || NbRecords() <= myHeader->EntityCount())
        myRoots.Add(anObject->SequenceNumber());
      ++myNextNumber;
      if (aReader.IsCut())
        break;
    }
    if (!myIsCut && (aReader.IsCut() || (aCount > 0 && aRead < aCount)))
    {
      myIsCut = true;
      myCut = aReader.IsCut() ? aReader.CutPosition() : (myHeader->IsText() ? myLines : aReader.Offset());
    }
    for (int anIndex = aBlockStart + 1; anIndex <= NbRecords(); ++anIndex)
      myRecords.ChangeFromIndex(anIndex)->SetPointers(myRecords, aBase);
    anOffset = aReader.Offset();
    if (aReader.IsCut())
      break;
  }
}

void AcisData_AcisModel::AddRecord(const quorvane::handle<AcisEnt_AcisObject>& theRecord)
{
  // Add keeps the record already held under the number.
  myRecords.Add(theRecord->SequenceNumber(), theRecord);
}

bool AcisData_AcisModel::AddSequenceNumber(const int theNumber)
{
  const int anExtent = myRoots.Extent();
  myRoots.Add(theNumber);
  return myRoots.Extent() > anExtent;
}

quorvane::handle<AcisEnt_AcisObject> AcisData_AcisModel::GetRecord(const int theIndex) const
{
  if (theIndex < 1 || theIndex > myRecords.Extent())
    return quorvane::handle<AcisEnt_AcisObject>();
  return myRecords.FindFromIndex(theIndex);
}

quorvane::handle<AcisEnt_HSequenceOfAcisObject> AcisData_AcisModel::GetEntities() const
{
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> aList = new AcisEnt_HSequenceOfAcisObject();
  for (NCollection_IndexedMap<int>::Iterator anIter(myRoots); anIter.More(); anIter.Next())
    if (const quorvane::handle<AcisEnt_AcisObject>* aRecord = myRecords.Seek(anIter.Value()))
      aList->Append(*aRecord);
  return aList;
}

bool AcisData_AcisModel::WriteSaveFile(const char* thePath, const quorvane::handle<Interface_InterfaceModel>& theModel,
                                       TCollection_AsciiString& theError)
{
  TCollection_AsciiString aLower(thePath);
  aLower.LowerCase();
  if (aLower.Search(".sab") > 0)
    myHeader->SetText(false);
  const bool isWritten = OSD_FileTransaction::WriteFile(
    TCollection_AsciiString(thePath),
    [this, &theModel](std::ostream& theStream) {
      GetData(theStream, theModel);
      return theStream.good();
    },
    theError);
  if (!isWritten)
    myReadStatus = 2;
  return isWritten;
}

void AcisData_AcisModel::AddShapes(const NCollection_Sequence<TopoDS_Shape>& theShapes)
{
  for (NCollection_Sequence<TopoDS_Shape>::Iterator anIter(theShapes); anIter.More(); anIter.Next())
    myTranslator.Shape(anIter.Value());
}

void AcisData_AcisModel::GetData(std::ostream& theStream, const quorvane::handle<Interface_InterfaceModel>& theModel)
{
  const bool isTranslated = !myTranslator.Roots()->IsEmpty();
  const NCollection_IndexedMap<quorvane::handle<Standard_Transient>> aKept = myHeader->Subtypes();
  myHeader->Subtypes().Clear();

  // The records in written order: roots first, then the others as held.
  std::vector<quorvane::handle<AcisEnt_AcisObject>> anOrder;
  std::vector<bool> isRoot;
  if (isTranslated)
  {
    for (AcisEnt_SequenceOfAcisObject::Iterator anIter(*myTranslator.Roots()); anIter.More(); anIter.Next())
    {
      anOrder.push_back(anIter.Value());
      isRoot.push_back(true);
    }
    for (AcisEnt_SequenceOfAcisObject::Iterator anIter(*myTranslator.Entities()); anIter.More(); anIter.Next())
    {
      anOrder.push_back(anIter.Value());
      isRoot.push_back(false);
    }
  }
  else
  {
    for (NCollection_IndexedMap<int>::Iterator anIter(myRoots); anIter.More(); anIter.Next())
      if (const quorvane::handle<AcisEnt_AcisObject>* aRecord = myRecords.Seek(anIter.Value()))
      {
        anOrder.push_back(*aRecord);
        isRoot.push_back(true);
      }
    for (int anIndex = 1; anIndex <= myRecords.Extent(); ++anIndex)
      if (!myRoots.Contains(myRecords.FindKey(anIndex)))
      {
        anOrder.push_back(myRecords.FindFromIndex(anIndex));
        isRoot.push_back(false);
      }
  }
  const auto isWritten = [&theModel, isTranslated](const quorvane::handle<AcisEnt_AcisObject>& theRecord) {
    return theModel.IsNull() || isTranslated || theModel->Contains(theRecord);
  };

  // Numbers follow the written order, so that SAB, which counts records by
  // position, and SAT agree on every pointer.
  myRecords.Clear();
  myRoots.Clear();
  int aNumber = 0;
  int aRootsWritten = 0;
  for (size_t anIndex = 0; anIndex < anOrder.size(); ++anIndex)
  {
    const quorvane::handle<AcisEnt_AcisObject>& aRecord = anOrder[anIndex];
    if (!isWritten(aRecord))
    {
      aRecord->ResetSequenceNumber(-1);
      continue;
    }
    aRecord->ResetSequenceNumber(aNumber);
    myRecords.Add(aNumber, aRecord);
    if (isRoot[anIndex])
    {
      myRoots.Add(aNumber);
      ++aRootsWritten;
    }
    ++aNumber;
  }
  myNextNumber = aNumber;
  if (isTranslated)
    myRootCount = aRootsWritten;

  AcisEnt_Writer aWriter(myHeader);
  const int aCount = myRecords.Extent();
  const bool hasMarker = !theModel.IsNull() && aCount > THE_MAX_COUNTED;
  myHeader->SetRecordCount(hasMarker ? 0 : aCount);
  myHeader->SetEntityCount(isTranslated || theModel.IsNull() ? myRootCount : aRootsWritten);
  myHeader->SetDate(AcisEnt_SaveFileInfo::CurrentDate());
  myHeader->GetData(aWriter);
  theStream.write(aWriter.Data(), static_cast<std::streamsize>(aWriter.Length()));

  int aCounter = 0;
  for (int anIndex = 1; anIndex <= myRecords.Extent(); ++anIndex)
  {
    const quorvane::handle<AcisEnt_AcisObject>& aRecord = myRecords.FindFromIndex(anIndex);
    aRecord->SetReferences(aCounter);
    aWriter.Reset();
    if (aWriter.IsSat())
      aWriter.AddText(("-" + std::to_string(aRecord->SequenceNumber()) + " ").c_str());
    aRecord->GetData(aWriter);
    theStream.write(aWriter.Data(), static_cast<std::streamsize>(aWriter.Length()));
  }
  if (hasMarker)
  {
    aWriter.Reset();
    if (aWriter.IsSat())
      aWriter.AddText("End-of-ACIS-data");
    else
    {
      aWriter.AddKey(13);
      aWriter.AddString("End-of-ACIS-data", false);
    }
    theStream.write(aWriter.Data(), static_cast<std::streamsize>(aWriter.Length()));
  }
  if (!isTranslated)
    myHeader->Subtypes() = aKept;
}
