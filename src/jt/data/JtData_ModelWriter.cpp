// Writing a JT object tree as a JT 8.1 file: header, segments, table of
// contents; nested partitions as files beside it, all put in place together.
#include "JtData_SegmentsWriter.h"

#include "JtData_DeferredObject.h"
#include "JtData_ElementExplorer.h"
#include "JtData_FileReader.h"
#include "JtData_Inflate.h"
#include "JtData_ObjectIterator.h"
#include "JtElement_Base.h"
#include "JtElement_MetaData_PMIManager.h"
#include "JtElement_MetaData_PropertyProxy.h"
#include "JtNode_Base.h"

#include <OSD_FileTransaction.hxx>
#include <OSD_OpenFile.hxx>

#include <cstring>
#include <fstream>
#include <memory>

namespace
{
  constexpr int THE_COMPRESSIBLE_TYPES[] = {1, 2, 3, 4, 17, 18, 20, 24};

  bool isCompressible(int theType)
  {
    for (int aType : THE_COMPRESSIBLE_TYPES)
      if (aType == theType)
        return true;
    return false;
  }

  //! A nested partition's file name inside the output folder: relative, no
  //! step up, '\\' read as '/'; empty when it would leave the folder.
  TCollection_AsciiString nestedName(const TCollection_AsciiString& theName)
  {
    TCollection_AsciiString aName = theName;
    aName.ChangeAll('\\', '/');
    if (aName.IsEmpty() || aName.Value(1) == '/' || (aName.Length() > 1 && aName.Value(2) == ':'))
      return TCollection_AsciiString();
    TCollection_AsciiString aRest = aName;
    for (;;)
    {
      const int aCut = aRest.Search("/");
      const TCollection_AsciiString aPart = aCut > 0 ? aRest.SubString(1, aCut - 1) : aRest;
      if (aPart.IsEqual("..") || (aCut < 0 && aPart.IsEmpty()))
        return TCollection_AsciiString();
      if (aCut < 0)
        break;
      aRest = aRest.SubString(aCut + 1, aRest.Length());
    }
    return aName;
  }
}

//! Splits the tree into segments and numbers its objects.
class JtData_SplitVisitor : public JtData_ElementExplorer::IVisitor
{
public:
  JtData_SplitVisitor(JtData_Object::ObjectIds& theIds, NCollection_IndexedMap<quorvane::handle<JtData_Object>>& theRoots,
                      NCollection_Map<quorvane::handle<JtData_Object>>& theDone,
                      NCollection_IndexedMap<quorvane::handle<JtData_Object>>& theNested,
                      const quorvane::handle<JtData_Object>& theRoot)
  : myIds(theIds),
    myRoots(theRoots),
    myDone(theDone),
    myNested(theNested),
    myRoot(theRoot)
  {
  }

  bool VisitObject(const quorvane::handle<JtData_Object>& theObject) override
  {
    const bool isRoot = theObject == myRoot;
    if (!isRoot && (myIds.Contains(theObject) || myDone.Contains(theObject)))
      return false;
    if (isRoot)
    {
      const quorvane::handle<JtNode_Partition> aPartition = quorvane::handle<JtNode_Partition>::DownCast(theObject);
      if (!aPartition.IsNull() && aPartition->Children().IsEmpty() && !aPartition->FileName().IsEmpty())
        aPartition->Load(nullptr, nullptr);
    }
    if (!myIds.Contains(theObject))
      myIds.Add(theObject, myIds.Extent());
    return !myNested.Contains(theObject);
  }

  bool VisitLateLoaded(const quorvane::handle<JtProperty_LateLoaded>& theLate) override
  {
    if (theLate.IsNull())
      return false;
    if (theLate->Payload().IsNull())
      theLate->Load(nullptr, nullptr, nullptr);
    const quorvane::handle<JtData_Object>& aPayload = theLate->Payload();
    if (aPayload.IsNull())
      myDone.Add(theLate);
    else if (aPayload->IsKind(QRV_TYPE(JtElement_MetaData_PMIManager))
             || aPayload->IsKind(QRV_TYPE(JtElement_XTBRep))
             || aPayload->IsKind(QRV_TYPE(JtElement_MetaData_PropertyProxy)))
    {
      // PMI, exact geometry and property proxies are not written: their
      // elements have no writing of their own, and an empty body would not
      // read back.
      myDone.Add(theLate);
      myDone.Add(aPayload);
    }
    else
      myRoots.Add(theLate);
    return true;
  }

  bool VisitPartition(const quorvane::handle<JtNode_Partition>& thePartition) override
  {
    if (thePartition.IsNull())
      return false;
    if (thePartition != myRoot)
      myNested.Add(thePartition);
    return true;
  }

  bool VisitInstance(const quorvane::handle<JtNode_Instance>& theInstance) override
  {
    if (theInstance.IsNull())
      return false;
    if (theInstance->Object().IsNull())
      myDone.Add(theInstance);
    return true;
  }

  bool VisitPMIManager(const quorvane::handle<JtElement_MetaData_PMIManager>& theItem) override
  {
    return markDone(theItem);
  }
  bool VisitXTBRep(const quorvane::handle<JtElement_XTBRep>& theItem) override { return markDone(theItem); }
  bool VisitDeferredObject(const quorvane::handle<JtData_DeferredObject>& theItem) override
  {
    return markDone(theItem);
  }
  void VisitVertexShapeLOD(const quorvane::handle<JtElement_ShapeLOD_Vertex>&) override {}
  bool VisitShape(const quorvane::handle<JtNode_Shape_Base>& theShape) override { return !theShape.IsNull(); }

private:
  bool markDone(const quorvane::handle<JtData_Object>& theItem)
  {
    if (theItem.IsNull())
      return false;
    myDone.Add(theItem);
    return true;
  }

  JtData_Object::ObjectIds& myIds;
  NCollection_IndexedMap<quorvane::handle<JtData_Object>>& myRoots;
  NCollection_Map<quorvane::handle<JtData_Object>>& myDone;
  NCollection_IndexedMap<quorvane::handle<JtData_Object>>& myNested;
  quorvane::handle<JtData_Object> myRoot;
};

JtData_SegmentsWriter::JtData_SegmentsWriter(const JtData_Model::ObjectIdsPtr& theIds,
                                             const quorvane::handle<JtData_Model>& theModel,
                                             OSD_FileTransaction& theTransaction, int theDepth)
: myIds(theIds),
  myModel(theModel),
  myTransaction(theTransaction),
  myDepth(theDepth)
{
}

void JtData_SegmentsWriter::splitSegmentsAndFillIDMap(const quorvane::handle<JtData_Object>& theRoot)
{
  mySegmentRoots.Add(theRoot);
  JtData_SplitVisitor aVisitor(*myIds, mySegmentRoots, myDone, myNested, theRoot);
  JtData_ElementExplorer(theRoot).Accept(aVisitor);
}

int JtData_SegmentsWriter::idOf(const quorvane::handle<JtData_Object>& theObject)
{
  if (const int* anId = myIds->Seek(theObject))
    return *anId;
  const int anId = myIds->Extent();
  myIds->Add(theObject, anId);
  return anId;
}

bool JtData_SegmentsWriter::WriteSegments(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theRoot,
                                          const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  myRoot = theRoot;
  splitSegmentsAndFillIDMap(theRoot);
  for (int i = 1; i <= mySegmentRoots.Extent(); ++i)
  {
    const quorvane::handle<JtData_Object>& aSegment = mySegmentRoots(i);
    const bool isWritten = WriteSegment(theWriter, aSegment, aSegment->SegmentType() == 1, theProgress);
    myAtoms.Clear();
    myAtomSet.Clear();
    myTable.Clear();
    if (!isWritten)
      return false;
  }
  return writeNestedPartitions();
}

bool JtData_SegmentsWriter::writeNestedPartitions()
{
  for (int i = 1; i <= myNested.Extent(); ++i)
  {
    const quorvane::handle<JtNode_Partition> aPartition = quorvane::handle<JtNode_Partition>::DownCast(myNested(i));
    const TCollection_AsciiString aName = nestedName(aPartition->FileName());
    if (aName.IsEmpty() || myDepth + 1 >= JtData_Model::THE_MAX_NESTING)
    {
      myModel->SetStatus(JtData_Fail(26), aPartition->FileName());
      return false;
    }
    TCollection_AsciiString aFolder = JtNode_Partition::getDirectory(myModel->FileName());
    const TCollection_AsciiString aPath = aFolder + aName;
    const TCollection_AsciiString aSubFolder = JtNode_Partition::getDirectory(aPath);
    if (!aSubFolder.IsEmpty() && !aSubFolder.IsEqual(aFolder) && !myTransaction.AddFolder(aSubFolder))
    {
      myModel->SetStatus(JtData_Fail(26), aPartition->FileName());
      return false;
    }
    const quorvane::handle<JtData_Model> aNested = new JtData_Model(aPath, myModel);
    if (!JtData_Model::storeInto(aNested, aPartition, nullptr, myTransaction, myDepth + 1))
    {
      myModel->AddStatus(aNested);
      myModel->SetStatus(JtData_Fail(26), aPartition->FileName());
      return false;
    }
  }
  return true;
}

bool JtData_SegmentsWriter::WriteSegment(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theObject,
                                         bool theIsLSG, const quorvane::handle<Message_ProgressIndicator>&)
{
  myIsLSG = theIsLSG;
  quorvane::handle<JtData_Object> anElement = theObject;
  Jt_GUID aGuid = myModel->GUID();
  if (const JtProperty_LateLoaded* aLate = dynamic_cast<const JtProperty_LateLoaded*>(theObject.get()))
  {
    if (aLate->Model().IsNull() || aLate->Payload().IsNull())
      return false;
    anElement = aLate->Payload();
    aGuid = aLate->Model()->GUID();
  }
  const int aType = anElement->SegmentType();
  const uint64_t aStart = theWriter.GetPosition();
  if (!theWriter.WriteGUID(aGuid) || !theWriter.WriteValue(aType))
    return false;
  const uint64_t aLengthAt = theWriter.GetPosition();
  if (!theWriter.WriteValue(0))
    return false;
  const bool isCompressed = isCompressible(aType);
  uint64_t aCompressedAt = 0;
  std::unique_ptr<JtData_Deflate> aDeflate;
  if (isCompressed)
  {
    if (!theWriter.WriteValue(2))
      return false;
    aCompressedAt = theWriter.GetPosition();
    if (!theWriter.WriteValue(0) || !theWriter.WriteValue(static_cast<unsigned char>(2)))
      return false;
    aDeflate.reset(new JtData_Deflate(theWriter));
  }
  JtData_Writer& aData = aDeflate ? static_cast<JtData_Writer&>(*aDeflate) : theWriter;
  if (!writeElements(aData, anElement) || (aDeflate && !aDeflate->Finish()))
    return false;
  const uint64_t anEnd = theWriter.GetPosition();
  if (isCompressed
      && (!theWriter.SetPosition(aCompressedAt) || !theWriter.WriteValue(static_cast<int>(anEnd - aCompressedAt - 4))))
    return false;
  if (!theWriter.SetPosition(aLengthAt) || !theWriter.WriteValue(static_cast<int>(anEnd - aStart))
      || !theWriter.SetPosition(anEnd))
    return false;
  JtData_Model::SegmentInfo anInfo;
  anInfo.Offset = aStart;
  anInfo.Length = static_cast<int>(anEnd - aStart);
  anInfo.Attributes = static_cast<unsigned int>(aType) << 24;
  myTOC.Bind(aGuid, anInfo);
  return true;
}

bool JtData_SegmentsWriter::writeElements(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theObject)
{
  bool isWritten = writeSubElements(theWriter, theObject);
  if (isWritten && myIsLSG)
  {
    isWritten = writeElement(theWriter, JtData_Model::EOE(), &JtData_SegmentsWriter::dummyObjectWriter);
    for (NCollection_List<quorvane::handle<JtData_Object>>::Iterator anIt(myAtoms); anIt.More() && isWritten;
         anIt.Next())
      isWritten = writeElement(theWriter, anIt.Value(), &JtData_SegmentsWriter::bodyObjectWriter);
    isWritten = isWritten && writeElement(theWriter, JtData_Model::EOE(), &JtData_SegmentsWriter::dummyObjectWriter)
                && writePropertyTable(theWriter);
  }
  if (!isWritten)
    myModel->SetStatus(JtData_Fail(30));
  return isWritten;
}

bool JtData_SegmentsWriter::writeSubElements(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theObject)
{
  std::vector<quorvane::handle<JtData_Object>> aStack(1, theObject);
  while (!aStack.empty())
  {
    const quorvane::handle<JtData_Object> aTaken = aStack.back();
    aStack.pop_back();
    if (myNested.Contains(aTaken))
      continue;
    for (JtData_ObjectIterator anIt(aTaken); anIt.More(); anIt.Next())
    {
      const quorvane::handle<JtData_Object>& anEntry = anIt.Value();
      if (anEntry.IsNull() || myDone.Contains(anEntry))
        continue;
      myDone.Add(anEntry);
      if (myIsLSG && !registerPropertiesAndCheck(anEntry, aTaken))
        continue;
      if (anEntry->DynamicType() == QRV_TYPE(JtData_Object))
        continue;
      if (!writeElement(theWriter, anEntry, &JtData_SegmentsWriter::bodyObjectWriter))
        return false;
      if (anEntry != aTaken)
        aStack.push_back(anEntry);
    }
  }
  return true;
}

bool JtData_SegmentsWriter::writeElement(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theObject,
                                         BodyWriter theBody)
{
  const uint64_t aStart = theWriter.GetPosition();
  if (!theWriter.WriteValue(0))
  {
    myModel->SetStatus(JtData_Fail(28));
    return false;
  }
  if (!theWriter.WriteGUID(theObject->GetClassInfo()->TypeGUID()))
  {
    myModel->SetStatus(JtData_Fail(29));
    return false;
  }
  if (!(this->*theBody)(theWriter, theObject))
    return false;
  const uint64_t anEnd = theWriter.GetPosition();
  if (!theWriter.SetPosition(aStart) || !theWriter.WriteValue(static_cast<int>(anEnd - aStart - 4))
      || !theWriter.SetPosition(anEnd))
  {
    myModel->SetStatus(JtData_Fail(28));
    return false;
  }
  return true;
}

bool JtData_SegmentsWriter::bodyObjectWriter(JtData_Writer& theWriter, const quorvane::handle<JtData_Object>& theObject)
{
  if (!theWriter.WriteValue(theObject->ObjectBaseType()) || (myIsLSG && !theWriter.WriteValue(idOf(theObject))))
    return false;
  const bool isReference = theObject != myRoot && theObject->IsKind(QRV_TYPE(JtNode_Partition));
  return theObject->Write(theWriter, *myIds, isReference);
}

quorvane::handle<JtData_Object> JtData_SegmentsWriter::getProperty(const quorvane::handle<JtData_Object>& theObject)
{
  if (theObject->IsKind(QRV_TYPE(JtProperty_Base)))
    return theObject;
  const JtNode_Base* aNode = dynamic_cast<const JtNode_Base*>(theObject.get());
  if (aNode == nullptr || aNode->Name().IsEmpty())
    return quorvane::handle<JtData_Object>();
  const quorvane::handle<JtProperty_String> aName = new JtProperty_String();
  aName->BindValue(aNode->Name());
  return aName;
}

bool JtData_SegmentsWriter::registerPropertiesAndCheck(const quorvane::handle<JtData_Object>& theObject,
                                                       const quorvane::handle<JtData_Object>& theParent)
{
  const auto addPair = [this](const quorvane::handle<JtData_Object>& theNode, const TCollection_AsciiString& theKey,
                              const quorvane::handle<JtData_Object>& theValue) {
    const quorvane::handle<JtProperty_String> aKey = new JtProperty_String();
    aKey->BindValue(theKey);
    // An atom several nodes name is written once; each pair refers to it.
    if (myAtomSet.Add(theValue))
      myAtoms.Append(theValue);
    myAtoms.Append(aKey);
    const int aKeyId = idOf(aKey);
    const int aValueId = idOf(theValue);
    if (!myTable.Contains(theNode))
      myTable.Add(theNode, NCollection_List<std::pair<int, int>>());
    myTable.ChangeFromKey(theNode).Append(std::make_pair(aKeyId, aValueId));
  };
  // Named properties of nodes go with them: nothing the file had is lost.
  if (const JtNode_Base* aNode = dynamic_cast<const JtNode_Base*>(theObject.get()))
  {
    for (const JtProperty_NamedProperty& aProperty : aNode->NamedProperties())
    {
      const JtProperty_String* aKey = dynamic_cast<const JtProperty_String*>(aProperty.Key.get());
      if (aKey != nullptr && !aProperty.Value.IsNull())
        addPair(theObject, aKey->Value(), aProperty.Value);
    }
  }
  const quorvane::handle<JtData_Object> anAtom = getProperty(theObject);
  if (anAtom.IsNull())
    return true;
  if (anAtom != theObject && anAtom->IsKind(QRV_TYPE(JtProperty_String)))
  {
    addPair(theObject, "JT_PROP_NAME", anAtom);
    return true;
  }
  if (anAtom->IsKind(QRV_TYPE(JtProperty_LateLoaded)))
    addPair(theParent, "JT_LLPROP_SHAPEIMPL", anAtom);
  return false;
}

bool JtData_SegmentsWriter::writePropertyTable(JtData_Writer& theWriter)
{
  if (!theWriter.WriteValue(static_cast<short>(1)) || !theWriter.WriteValue(myTable.Extent()))
  {
    myModel->SetStatus(JtData_Fail(31));
    return false;
  }
  for (int i = 1; i <= myTable.Extent(); ++i)
  {
    bool isWritten = theWriter.WriteValue(idOf(myTable.FindKey(i)));
    for (NCollection_List<std::pair<int, int>>::Iterator anIt(myTable(i)); anIt.More() && isWritten; anIt.Next())
      isWritten = theWriter.WriteValue(anIt.Value().first) && theWriter.WriteValue(anIt.Value().second);
    if (!isWritten || !theWriter.WriteValue(0))
    {
      myModel->SetStatus(JtData_Fail(32));
      return false;
    }
  }
  return true;
}

bool JtData_Model::writeHeader(JtData_Writer& theWriter)
{
  SetVersion(8, 1);
  SetStatus(JtData_Done(6), TCollection_AsciiString("8.1"));
  char aText[80];
  std::memset(aText, ' ', sizeof(aText));
  const char aBanner[] = "Version 8.1 Velk JT Converter";
  std::memcpy(aText, aBanner, sizeof(aBanner) - 1);
  std::memcpy(aText + 76, "\n\r\n ", 4);
  const unsigned char anOrder = myIsFileLE ? 0 : 1;
  SetStatus(JtData_Done(7), TCollection_AsciiString(myIsFileLE ? "LE" : "BE"));
  return theWriter.WriteBytes(aText, sizeof(aText)) && theWriter.WriteBytes(&anOrder, 1);
}

bool JtData_Model::writeTOC(std::ostream& theStream, const TOC& theTOC, const quorvane::handle<JtData_Model>& theModel)
{
  JtData_FileWriter aWriter(theStream, theModel);
  if (theTOC.IsEmpty() || !aWriter.WriteValue(theTOC.Extent()))
    return false;
  for (TOC::Iterator anIt(theTOC); anIt.More(); anIt.Next())
  {
    if (!aWriter.WriteGUID(anIt.Key()) || !aWriter.WriteFvdOffset(anIt.Value().Offset)
        || !aWriter.WriteValue(anIt.Value().Length) || !aWriter.WriteValue(anIt.Value().Attributes))
      return false;
  }
  return true;
}

bool JtData_Model::storeInto(const quorvane::handle<JtData_Model>& theModel,
                             const quorvane::handle<JtData_Object>& theRoot,
                             const quorvane::handle<Message_ProgressIndicator>& theProgress,
                             OSD_FileTransaction& theTransaction, int theDepth)
{
  const TCollection_AsciiString aPath = theModel->FileName().IsEmpty()
                                          ? TCollection_AsciiString()
                                          : theTransaction.Add(theModel->FileName());
  std::ofstream aStream;
  if (!aPath.IsEmpty())
    OSD_OpenStream(aStream, aPath, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aStream.is_open())
  {
    theModel->SetStatus(JtData_Fail(24), theModel->FileName());
    return false;
  }
  JtData_FileWriter aWriter(aStream, theModel);
  if (!theModel->writeHeader(aWriter))
  {
    theModel->SetStatus(JtData_Fail(25));
    return false;
  }
  uint64_t aTOCField = 0;
  if (!aWriter.WriteValue(0) || (aTOCField = aWriter.GetPosition(), !aWriter.WriteFvdOffset(0))
      || !aWriter.WriteGUID(theModel->GUID()))
  {
    theModel->SetStatus(JtData_Fail(25));
    return false;
  }
  if (theModel->myIds->IsEmpty())
    theModel->myIds->Add(EOE(), -1);
  JtData_SegmentsWriter aSegments(theModel->myIds, theModel, theTransaction, theDepth);
  if (!aSegments.WriteSegments(aWriter, theRoot, theProgress))
  {
    theModel->SetStatus(JtData_Fail(26));
    return false;
  }
  const uint64_t aTOCAt = aWriter.GetPosition();
  if (!writeTOC(aStream, aSegments.Contents(), theModel))
  {
    theModel->SetStatus(JtData_Fail(27));
    return false;
  }
  const uint64_t anEnd = aWriter.GetPosition();
  if (!aWriter.SetPosition(aTOCField) || !aWriter.WriteFvdOffset(aTOCAt) || !aWriter.SetPosition(anEnd))
  {
    theModel->SetStatus(JtData_Fail(25));
    return false;
  }
  aStream.close();
  if (aStream.fail())
  {
    theModel->SetStatus(JtData_Fail(24), theModel->FileName());
    return false;
  }
  return true;
}

bool JtData_Model::Store(const quorvane::handle<JtData_Model>& theModel, const quorvane::handle<JtData_Object>& theRoot,
                         const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theModel.IsNull() || theRoot.IsNull())
    return false;
  // Every file of the output is written beside its target and renamed over
  // it only when all succeeded: a failure leaves no part-written file.
  OSD_FileTransaction aTransaction;
  if (!storeInto(theModel, theRoot, theProgress, aTransaction, 0))
    return false;
  if (!aTransaction.Commit())
  {
    theModel->SetStatus(JtData_Fail(24), OSD_FileTransaction::WithReason(theModel->FileName(), aTransaction.Error()));
    return false;
  }
  return true;
}
