// Element records of the scene-graph nodes: base, group, instance, levels
// of detail, metadata and part nodes, in the layouts of JT 8, 9 and 10.
#include "JtNode_Base.h"

#include "JtData_Reader.h"
#include "JtData_Writer.h"

#include <ostream>

namespace
{
  //! A version number present from JT 9 on, read and dropped.
  bool skipVersionFrom9(JtData_Reader& theReader)
  {
    short aVersion = 0;
    return theReader.MajorVersion() < 9 || theReader.ReadFvdVersion(aVersion);
  }

  bool writeVersionFrom9(JtData_Writer& theWriter)
  {
    return theWriter.MajorVersion() < 9 || theWriter.WriteFvdVersion(1);
  }

  bool skipVersion(JtData_Reader& theReader)
  {
    short aVersion = 0;
    return theReader.ReadFvdVersion(aVersion);
  }

  //! Writes a copy of theObjects as ids.
  bool writeIds(JtData_Writer& theWriter, const JtData_DeferredObject::HandleArray& theObjects,
                const JtData_Object::ObjectIds& theIds)
  {
    JtData_DeferredObject::HandleArray aCopy = theObjects;
    return JtData_DeferredObject::DissolveVec(aCopy, theIds) && JtData_DeferredObject::WriteVec(theWriter, aCopy);
  }
}

bool JtNode_Base::Read(JtData_Reader& theReader)
{
  unsigned int aFlags = 0;
  return skipVersionFrom9(theReader) && theReader.ReadValue(aFlags)
         && JtData_DeferredObject::ReadVec(theReader, myAttributes);
}

bool JtNode_Base::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  return writeVersionFrom9(theWriter) && theWriter.WriteValue(0u) && writeIds(theWriter, myAttributes, theIds);
}

void JtNode_Base::BindObjects(const IdObjects& theObjects)
{
  JtData_DeferredObject::ResolveVec(myAttributes, theObjects);
}

namespace
{
  void appendReferences(const JtNode_Base::ObjectVector& theHeld, std::vector<JtData_Object*>& theObjects)
  {
    for (const quorvane::handle<JtData_Object>& anObject : theHeld)
      if (!anObject.IsNull())
        theObjects.push_back(anObject.get());
  }

  void dropReference(JtNode_Base::ObjectVector& theHeld, const JtData_Object* theObject)
  {
    JtNode_Base::ObjectVector aKept;
    for (const quorvane::handle<JtData_Object>& anObject : theHeld)
      if (anObject.get() != theObject)
        aKept.Append(anObject);
    theHeld.Swap(aKept);
  }
}

void JtNode_Base::References(std::vector<JtData_Object*>& theObjects) const
{
  appendReferences(myAttributes, theObjects);
}

void JtNode_Base::DropReference(const JtData_Object* theObject)
{
  dropReference(myAttributes, theObject);
}

void JtNode_Base::Dump(std::ostream& theStream) const
{
  if (!myAttributes.IsEmpty())
    theStream << "{ A:" << myAttributes.Count() << " } ";
}

void JtNode_Base::TransformLengthUnits(const JtData_Reader& theReader)
{
  const quorvane::handle<JtData_Model>& aModel = theReader.Model();
  if (aModel.IsNull())
    return;
  for (const quorvane::handle<JtProperty_LateLoaded>& aLate : myLateLoads)
  {
    if (!aLate.IsNull() && !aLate->Model().IsNull())
    {
      aLate->Model()->SetSystemLengthUnitValue(aModel->SystemLengthUnit());
      aLate->Model()->SetLengthScale(aModel->LengthScale());
    }
  }
}

bool JtNode_Group::Read(JtData_Reader& theReader)
{
  return JtNode_Base::Read(theReader) && skipVersionFrom9(theReader)
         && JtData_DeferredObject::ReadVec(theReader, myChildren);
}

bool JtNode_Group::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference)
{
  if (!JtNode_Base::Write(theWriter, theIds, false) || !writeVersionFrom9(theWriter))
    return false;
  return theIsReference ? theWriter.WriteValue(0) : writeIds(theWriter, myChildren, theIds);
}

void JtNode_Group::BindObjects(const IdObjects& theObjects)
{
  JtNode_Base::BindObjects(theObjects);
  JtData_DeferredObject::ResolveVec(myChildren, theObjects);
}

void JtNode_Group::References(std::vector<JtData_Object*>& theObjects) const
{
  JtNode_Base::References(theObjects);
  appendReferences(myChildren, theObjects);
}

void JtNode_Group::DropReference(const JtData_Object* theObject)
{
  JtNode_Base::DropReference(theObject);
  dropReference(myChildren, theObject);
}

void JtNode_Group::Dump(std::ostream& theStream) const
{
  theStream << "JtNode_Group { ";
  for (const quorvane::handle<JtData_Object>& aChild : myChildren)
    theStream << aChild.get() << " ";
  theStream << "} ";
  JtNode_Base::Dump(theStream);
}

bool JtNode_Instance::Read(JtData_Reader& theReader)
{
  return JtNode_Base::Read(theReader) && skipVersionFrom9(theReader) && JtData_DeferredObject::Read(theReader, myObject);
}

bool JtNode_Instance::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  quorvane::handle<JtData_Object> aCopy = myObject;
  return JtNode_Base::Write(theWriter, theIds, false) && writeVersionFrom9(theWriter)
         && JtData_DeferredObject::Dissolve(aCopy, theIds) && JtData_DeferredObject::Write(theWriter, aCopy);
}

void JtNode_Instance::BindObjects(const IdObjects& theObjects)
{
  JtNode_Base::BindObjects(theObjects);
  JtData_DeferredObject::Resolve(myObject, theObjects);
}

void JtNode_Instance::References(std::vector<JtData_Object*>& theObjects) const
{
  JtNode_Base::References(theObjects);
  if (!myObject.IsNull())
    theObjects.push_back(myObject.get());
}

void JtNode_Instance::DropReference(const JtData_Object* theObject)
{
  JtNode_Base::DropReference(theObject);
  if (myObject.get() == theObject)
    myObject.Nullify();
}

void JtNode_Instance::Dump(std::ostream& theStream) const
{
  theStream << "JtNode_Instance ";
  JtNode_Base::Dump(theStream);
}

bool JtNode_LOD::Read(JtData_Reader& theReader)
{
  myLODVersion = 0;
  if (!JtNode_Group::Read(theReader) || (theReader.MajorVersion() >= 9 && !theReader.ReadFvdVersion(myLODVersion)))
    return false;
  if (theReader.MajorVersion() >= 10)
    return true;
  JtData_Array<float, int> aReserved;
  int aCount = 0, anInteger = 0;
  return theReader.ReadValue(aCount) && aCount >= 0 && theReader.ReadArray(aReserved, aCount)
         && theReader.ReadValue(anInteger);
}

bool JtNode_LOD::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference)
{
  if (!JtNode_Group::Write(theWriter, theIds, theIsReference) || !writeVersionFrom9(theWriter))
    return false;
  return theWriter.MajorVersion() >= 10 || (theWriter.WriteValue(0) && theWriter.WriteValue(0));
}

void JtNode_LOD::Dump(std::ostream& theStream) const
{
  theStream << "JtNode_LOD { ";
  JtNode_Group::Dump(theStream);
}

bool JtNode_RangeLOD::Read(JtData_Reader& theReader)
{
  myRangeVersion = 0;
  int aCount = 0;
  return JtNode_LOD::Read(theReader)
         && (theReader.MajorVersion() < 9 || theReader.ReadFvdVersion(myRangeVersion))
         && theReader.ReadValue(aCount) && aCount >= 0 && theReader.ReadArray(myLimits, aCount)
         && theReader.ReadValue(myCenter[0]) && theReader.ReadValue(myCenter[1]) && theReader.ReadValue(myCenter[2]);
}

bool JtNode_RangeLOD::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference)
{
  if (!JtNode_LOD::Write(theWriter, theIds, theIsReference)
      || (theWriter.MajorVersion() >= 9 && !theWriter.WriteFvdVersion(myRangeVersion))
      || !theWriter.WriteValue(myLimits.Count()))
    return false;
  for (float aLimit : myLimits)
    if (!theWriter.WriteValue(aLimit))
      return false;
  return theWriter.WriteValue(myCenter[0]) && theWriter.WriteValue(myCenter[1]) && theWriter.WriteValue(myCenter[2]);
}

bool JtNode_MetaData::Read(JtData_Reader& theReader)
{
  return JtNode_Group::Read(theReader) && skipVersion(theReader);
}

bool JtNode_MetaData::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  return JtNode_Group::Write(theWriter, theIds, false) && theWriter.WriteFvdVersion(1);
}

void JtNode_MetaData::Dump(std::ostream& theStream) const
{
  theStream << "JtNode_MetaData ";
  JtNode_Group::Dump(theStream);
}

bool JtNode_Part::Read(JtData_Reader& theReader)
{
  int aReserved = 0;
  return JtNode_MetaData::Read(theReader) && skipVersion(theReader) && theReader.ReadValue(aReserved);
}

bool JtNode_Part::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  return JtNode_MetaData::Write(theWriter, theIds, false) && theWriter.WriteFvdVersion(1) && theWriter.WriteValue(0);
}

void JtNode_Part::Dump(std::ostream& theStream) const
{
  theStream << "JtNode_Part ";
  JtNode_MetaData::Dump(theStream);
}
