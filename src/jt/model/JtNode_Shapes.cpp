// Element records of the shape nodes and the partition node, and the
// loading of partition files.
#include "JtNode_Base.h"

#include "JtData_Metrics.h"
#include "JtData_Reader.h"
#include "JtData_Writer.h"

namespace
{
  bool readElementData(JtData_Reader& theReader, JtData_ElementData& theData)
  {
    for (float& aValue : theData.Box)
      if (!theReader.ReadValue(aValue))
        return false;
    return theReader.ReadValue(theData.Area) && theReader.ReadValue(theData.VertexCount[0])
           && theReader.ReadValue(theData.VertexCount[1]) && theReader.ReadValue(theData.NodeCount[0])
           && theReader.ReadValue(theData.NodeCount[1]) && theReader.ReadValue(theData.PolygonCount[0])
           && theReader.ReadValue(theData.PolygonCount[1]);
  }

  bool writeElementData(JtData_Writer& theWriter, const JtData_ElementData& theData)
  {
    for (float aValue : theData.Box)
      if (!theWriter.WriteValue(aValue))
        return false;
    return theWriter.WriteValue(theData.Area) && theWriter.WriteValue(theData.VertexCount[0])
           && theWriter.WriteValue(theData.VertexCount[1]) && theWriter.WriteValue(theData.NodeCount[0])
           && theWriter.WriteValue(theData.NodeCount[1]) && theWriter.WriteValue(theData.PolygonCount[0])
           && theWriter.WriteValue(theData.PolygonCount[1]);
  }

  void scaleBox(JtData_ElementData& theData, const JtData_Reader& theReader)
  {
    if (theReader.Model().IsNull())
      return;
    for (float& aValue : theData.Box)
      aValue = static_cast<float>(aValue * theReader.Model()->LengthScale());
  }

  bool skipBytes(JtData_Reader& theReader, size_t theCount)
  {
    unsigned char aBytes[32];
    return theCount <= sizeof(aBytes) && theReader.ReadBytes(aBytes, theCount);
  }

  bool writeZeros(JtData_Writer& theWriter, size_t theCount)
  {
    const unsigned char aZeros[32] = {};
    return theCount <= sizeof(aZeros) && theWriter.WriteBytes(aZeros, theCount);
  }
}

bool JtNode_Shape_Base::Read(JtData_Reader& theReader)
{
  short aVersion = 0;
  const int aMajor = theReader.MajorVersion();
  return JtNode_Base::Read(theReader) && (aMajor < 9 || theReader.ReadFvdVersion(aVersion))
         && (aMajor > 9 || skipBytes(theReader, 24)) && readElementData(theReader, myData)
         && theReader.ReadValue(mySize) && theReader.ReadValue(myCompression);
}

bool JtNode_Shape_Base::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  const int aMajor = theWriter.MajorVersion();
  return JtNode_Base::Write(theWriter, theIds, false) && (aMajor < 9 || theWriter.WriteFvdVersion(1))
         && (aMajor >= 10 || writeZeros(theWriter, 24)) && writeElementData(theWriter, ElementData())
         && theWriter.WriteValue(0) && theWriter.WriteValue(0.0f);
}

void JtNode_Shape_Base::TransformLengthUnits(const JtData_Reader& theReader)
{
  scaleBox(myData, theReader);
  JtNode_Base::TransformLengthUnits(theReader);
}

const JtData_ElementData& JtNode_Shape_Base::ElementData() const
{
  if (myData.Area < 0.0f)
    JtData_Metrics::Compute(quorvane::handle<JtNode_Shape_Base>(const_cast<JtNode_Shape_Base*>(this)), myData);
  return myData;
}

bool JtNode_Shape_Vertex::Read(JtData_Reader& theReader)
{
  if (!JtNode_Shape_Base::Read(theReader))
    return false;
  const int aMajor = theReader.MajorVersion();
  short aVersion = 1;
  if (aMajor <= 8)
  {
    if (!skipBytes(theReader, 12))
      return false;
  }
  else if (!theReader.ReadFvdVersion(aVersion) || !skipBytes(theReader, 8))
    return false;
  if (aMajor >= 10)
    return true;
  return skipBytes(theReader, 4) && (aMajor != 9 || aVersion == 1 || skipBytes(theReader, 8));
}

bool JtNode_Shape_Vertex::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  return JtNode_Shape_Base::Write(theWriter, theIds, false) && theWriter.MajorVersion() <= 8
         && writeZeros(theWriter, 12 + 4);
}

bool JtNode_Shape_PrimitiveSet::Read(JtData_Reader& theReader)
{
  const int aMajor = theReader.MajorVersion();
  short aVersion = 0;
  int anInteger = 0;
  unsigned char aBytes[2];
  return JtNode_Shape_Base::Read(theReader) && (aMajor < 9 || theReader.ReadFvdVersion(aVersion))
         && theReader.ReadValue(anInteger) && theReader.ReadValue(anInteger)
         && (aMajor < 9 || (theReader.ReadValue(anInteger) && theReader.ReadFvdVersion(aVersion)))
         && theReader.ReadBytes(aBytes, 2);
}

bool JtNode_Shape_PrimitiveSet::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  const int aMajor = theWriter.MajorVersion();
  return JtNode_Shape_Base::Write(theWriter, theIds, false) && (aMajor < 9 || theWriter.WriteFvdVersion(1))
         && theWriter.WriteValue(0) && theWriter.WriteValue(0)
         && (aMajor < 9 || (theWriter.WriteValue(0) && theWriter.WriteFvdVersion(1))) && writeZeros(theWriter, 2);
}

bool JtNode_Partition::Read(JtData_Reader& theReader)
{
  myReferencing = theReader.Model().get();
  const int aMajor = theReader.MajorVersion();
  short aVersion = 0;
  int aFlags = 0;
  if (!JtNode_Group::Read(theReader) || (aMajor >= 10 && !theReader.ReadFvdVersion(aVersion))
      || !theReader.ReadValue(aFlags) || !theReader.ReadUtf8String(myFileName) || !readElementData(theReader, myData))
    return false;
  return aMajor >= 10 || (aFlags & 1) == 0 || skipBytes(theReader, 24);
}

bool JtNode_Partition::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference)
{
  TCollection_AsciiString aName = myFileName;
  if (!theIsReference && !theWriter.Model().IsNull())
  {
    const TCollection_AsciiString& aPath = theWriter.Model()->FileName();
    aName = aPath.SubString(getDirectory(aPath).Length() + 1, aPath.Length());
  }
  if (!JtNode_Group::Write(theWriter, theIds, theIsReference)
      || (theWriter.MajorVersion() >= 10 && !theWriter.WriteFvdVersion(1)) || !theWriter.WriteValue(0))
    return false;
  return theWriter.WriteUtf8String(aName) && writeElementData(theWriter, ElementData());
}

void JtNode_Partition::TransformLengthUnits(const JtData_Reader& theReader)
{
  scaleBox(myData, theReader);
  JtNode_Base::TransformLengthUnits(theReader);
}

const JtData_ElementData& JtNode_Partition::ElementData() const
{
  if (myData.Area < 0.0f)
    JtData_Metrics::Compute(quorvane::handle<JtNode_Partition>(const_cast<JtNode_Partition*>(this)), myData);
  return myData;
}

TCollection_AsciiString JtNode_Partition::getDirectory(const TCollection_AsciiString& thePath)
{
  int aCut = thePath.SearchFromEnd("\\");
  if (aCut < 1)
    aCut = thePath.SearchFromEnd("/");
  return aCut < 1 ? TCollection_AsciiString() : thePath.SubString(1, aCut);
}

bool JtNode_Partition::Load(const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (myChildModel.IsNull())
  {
    // Names written on another system may use '\\'; both separators work.
    TCollection_AsciiString aName = myFileName;
    aName.ChangeAll('\\', '/');
    TCollection_AsciiString aPath = aName;
    quorvane::handle<JtData_Model> aParent;
    if (myReferencing != nullptr)
    {
      aParent = const_cast<JtData_Model*>(myReferencing);
      TCollection_AsciiString aFolder = getDirectory(myReferencing->FileName());
      aFolder.ChangeAll('\\', '/');
      if (!aName.StartsWith("/"))
        aPath = aFolder + aName;
    }
    // A file already open above this one would recurse without end.
    if (!aParent.IsNull() && aParent->Depth() + 1 >= JtData_Model::THE_MAX_NESTING)
      return false;
    for (const JtData_Model* aModel = aParent.get(); aModel != nullptr; aModel = aModel->Parent().get())
    {
      TCollection_AsciiString anOpen = aModel->FileName();
      anOpen.ChangeAll('\\', '/');
      if (anOpen.IsEqual(aPath))
        return false;
    }
    myChildModel = new JtData_Model(aPath, aParent);
  }
  const quorvane::handle<JtNode_Partition> aRoot =
    myChildModel->Init(theAllocator, theProgress, myChildModel->WholeFile().IsNull());
  if (aRoot.IsNull())
    return false;
  ChangeChildren().Swap(aRoot->ChangeChildren());
  return true;
}
