// The topology records: fields, version gates, pointer kinds and navigation.
#include "AcisGeom_Records.h"
#include "AcisTop_Body.h"
#include "AcisTop_CoEdge.h"
#include "AcisTop_Edge.h"
#include "AcisTop_Face.h"
#include "AcisTop_Loop.h"
#include "AcisTop_Lump.h"
#include "AcisTop_Shell.h"
#include "AcisTop_SubShell.h"
#include "AcisTop_Vertex.h"
#include "AcisTop_Wire.h"

#include <AcisEnt_Writer.h>

#include <Interface_EntityIterator.hxx>
#include <NCollection_Map.hxx>

namespace
{
  //! Versions whose records carry a box that nothing else uses.
  bool hasBox(const int theVersion) { return theVersion >= 1200 && theVersion <= 2900; }

  //! Resolves every pointer in order, stopping at the first that fails.
  template <class... Pointers>
  bool resolveAll(const AcisEnt_AcisObject::RecordMap& theRecords, const int theOffset, Pointers&... thePointers)
  {
    bool isResolved = true;
    ((isResolved = isResolved && thePointers.Resolve(theRecords, theOffset)), ...);
    return isResolved;
  }

  template <class... Pointers>
  void referenceAll(Pointers&... thePointers)
  {
    (thePointers.Reference(), ...);
  }

  template <class... Pointers>
  void releaseAll(Pointers&... thePointers)
  {
    (thePointers.Release(), ...);
  }

  template <class... Pointers>
  void writeAll(AcisEnt_Writer& theWriter, const Pointers&... thePointers)
  {
    (theWriter.AddPointer(thePointers.Index), ...);
  }

  void addItem(Interface_EntityIterator& theIterator, const quorvane::handle<Standard_Transient>& theItem)
  {
    if (!theItem.IsNull())
      theIterator.AddItem(theItem);
  }
}

// ---------------------------------------------------------------- AcisTop_TopObj

int AcisTop_TopObj::NbSibling(const quorvane::handle<AcisTop_TopObj>& theFirst) const
{
  NCollection_Map<const Standard_Transient*> aVisited;
  int aCount = 0;
  for (quorvane::handle<AcisTop_TopObj> aCurrent = theFirst; !aCurrent.IsNull() && aVisited.Add(aCurrent.get());
       aCurrent = aCurrent->Next())
    ++aCount;
  return aCount;
}

void AcisTop_TopObj::FillSubShapes(const quorvane::handle<AcisTop_TopObj>& theFirst, Interface_EntityIterator& theIterator) const
{
  NCollection_Map<const Standard_Transient*> aVisited;
  for (quorvane::handle<AcisTop_TopObj> aCurrent = theFirst; !aCurrent.IsNull() && aVisited.Add(aCurrent.get());
       aCurrent = aCurrent->Next())
    theIterator.AddItem(aCurrent);
}

bool AcisTop_TopObj::readPointer(AcisEnt_Reader& theReader, int& theIndex, const char* theMessage)
{
  return theReader.ToPointer(theIndex) || failWith(theReader, theMessage);
}

bool AcisTop_TopObj::readWord(AcisEnt_Reader& theReader, int& theValue, const char* theTrueWord, const char* theFalseWord,
                              const char* theMessage)
{
  bool aValue = false;
  if (!theReader.ToBoolean(aValue, theTrueWord, theFalseWord))
    return failWith(theReader, theMessage);
  theValue = aValue ? 1 : 0;
  return true;
}

bool AcisTop_TopObj::readBox(AcisEnt_Reader& theReader, const char* theFlagMessage, const char* thePointMessage)
{
  bool hasPoints = false;
  if (!theReader.ToBoolean(hasPoints, "true", "false"))
    return failWith(theReader, theFlagMessage);
  gp_XYZ aPoint;
  if (hasPoints && (!theReader.ToXYZ(aPoint) || !theReader.ToXYZ(aPoint)))
    return failWith(theReader, thePointMessage);
  return true;
}

void AcisTop_TopObj::writeHead(AcisEnt_Writer& theWriter, const char* theKeyword) const
{
  theWriter.FirstKeyword(theKeyword, true);
  AcisGeom_GeomObject::GetData(theWriter);
}

// ---------------------------------------------------------------- AcisTop_Body

AcisTop_Body::AcisTop_Body() { setObjectType(AcisAbs_Body); }
AcisTop_Body::~AcisTop_Body() = default;

bool AcisTop_Body::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisGeom_GeomObject::SetData(theReader))
    return false;
  SetValid(false);
  const int aVersion = theReader.Version();
  if (aVersion >= 2700 && aVersion <= 2900 && !theReader.ToInteger(myExtra))
    return failWith(theReader, "cannot read integer in AcisTop_Body");
  if (aVersion < 101 ? !readPointer(theReader, myShell.Index, "cannot read shell in AcisTop_Body")
                     : !readPointer(theReader, myLump.Index, "cannot read lump in AcisTop_Body"))
    return false;
  if (!readPointer(theReader, myWire.Index, "cannot read wire in AcisTop_Body")
      || !readPointer(theReader, myTransform.Index, "cannot read transformation in AcisTop_Body"))
    return false;
  if (hasBox(aVersion) && !readBox(theReader, "cannot read boolean in AcisTop_Body", "cannot read point in AcisTop_Body"))
    return false;
  SetValid(true);
  return true;
}

void AcisTop_Body::GetData(AcisEnt_Writer& theWriter) const
{
  writeHead(theWriter, SatId());
  const int aVersion = theWriter.Version();
  if (aVersion >= 2700 && aVersion <= 2900)
    theWriter.AddInteger(myExtra);
  theWriter.AddPointer(aVersion < 101 ? myShell.Index : myLump.Index);
  writeAll(theWriter, myWire, myTransform);
  if (hasBox(aVersion))
    theWriter.AddBoolean(false, false);
  theWriter.AddTerminator();
}

void AcisTop_Body::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisGeom_GeomObject::SetPointers(theRecords, theOffset);
  if (IsValid())
    SetValid(resolveAll(theRecords, theOffset, myLump, myShell, myWire, myTransform));
}

void AcisTop_Body::SetReferences(int& theCounter)
{
  AcisGeom_GeomObject::SetReferences(theCounter);
  referenceAll(myLump, myShell, myWire, myTransform);
}

void AcisTop_Body::NullifyPointers()
{
  AcisGeom_GeomObject::NullifyPointers();
  releaseAll(myLump, myShell, myWire, myTransform);
}

void AcisTop_Body::FillShared(Interface_EntityIterator& theIterator) const
{
  FillSubShapes(myLump.Target, theIterator);
  FillSubShapes(myShell.Target, theIterator);
  FillSubShapes(myWire.Target, theIterator);
  addItem(theIterator, myTransform.Target);
  AcisGeom_GeomObject::FillShared(theIterator);
}

quorvane::handle<AcisTop_TopObj> AcisTop_Body::Parent() const { return nullptr; }
quorvane::handle<AcisTop_TopObj> AcisTop_Body::Next() const { return nullptr; }
quorvane::handle<AcisTop_TopObj> AcisTop_Body::Previous() const { return nullptr; }

// ---------------------------------------------------------------- AcisTop_Lump

AcisTop_Lump::AcisTop_Lump() { setObjectType(AcisAbs_Lump); }
AcisTop_Lump::~AcisTop_Lump() = default;

bool AcisTop_Lump::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisGeom_GeomObject::SetData(theReader))
    return false;
  SetValid(false);
  if (!readPointer(theReader, myNextLump.Index, "cannot read lump in AcisTop_Lump")
      || !readPointer(theReader, myShell.Index, "cannot read shell in AcisTop_Lump")
      || !readPointer(theReader, myBody.Index, "cannot read body in AcisTop_Lump"))
    return false;
  if (hasBox(theReader.Version()) && !readBox(theReader, "cannot read boolean in AcisTop_Lump", "cannot read point in AcisTop_Lump"))
    return false;
  SetValid(true);
  return true;
}

void AcisTop_Lump::GetData(AcisEnt_Writer& theWriter) const
{
  writeHead(theWriter, SatId());
  writeAll(theWriter, myNextLump, myShell, myBody);
  if (hasBox(theWriter.Version()))
    theWriter.AddBoolean(false, false);
  theWriter.AddTerminator();
}

void AcisTop_Lump::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisGeom_GeomObject::SetPointers(theRecords, theOffset);
  if (IsValid())
    SetValid(resolveAll(theRecords, theOffset, myNextLump, myShell, myBody));
}

void AcisTop_Lump::SetReferences(int& theCounter)
{
  AcisGeom_GeomObject::SetReferences(theCounter);
  referenceAll(myNextLump, myShell, myBody);
}

void AcisTop_Lump::NullifyPointers()
{
  AcisGeom_GeomObject::NullifyPointers();
  releaseAll(myNextLump, myShell, myBody);
}

void AcisTop_Lump::FillShared(Interface_EntityIterator& theIterator) const
{
  FillSubShapes(myShell.Target, theIterator);
  AcisGeom_GeomObject::FillShared(theIterator);
}

quorvane::handle<AcisTop_TopObj> AcisTop_Lump::Parent() const { return myBody.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Lump::Next() const { return myNextLump.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Lump::Previous() const { return nullptr; }

// ---------------------------------------------------------------- AcisTop_Shell

AcisTop_Shell::AcisTop_Shell() { setObjectType(AcisAbs_Shell); }
AcisTop_Shell::~AcisTop_Shell() = default;

bool AcisTop_Shell::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisGeom_GeomObject::SetData(theReader))
    return false;
  SetValid(false);
  const int aVersion = theReader.Version();
  if (!readPointer(theReader, myNextShell.Index, "cannot read shell in AcisTop_Shell")
      || !readPointer(theReader, mySubShell.Index, "cannot read subshell in AcisTop_Shell")
      || !readPointer(theReader, myFace.Index, "cannot read face in AcisTop_Shell"))
    return false;
  if (aVersion >= 107 && !readPointer(theReader, myWire.Index, "cannot read wire in AcisTop_Shell"))
    return false;
  if (!readPointer(theReader, myParentObj.Index, "cannot read parent in AcisTop_Shell"))
    return false;
  if (hasBox(aVersion) && !readBox(theReader, "cannot read boolean in AcisTop_Shell", "cannot read point in AcisTop_Shell"))
    return false;
  SetValid(true);
  return true;
}

void AcisTop_Shell::GetData(AcisEnt_Writer& theWriter) const
{
  writeHead(theWriter, SatId());
  writeAll(theWriter, myNextShell, mySubShell, myFace);
  if (theWriter.Version() >= 107)
    theWriter.AddPointer(myWire.Index);
  theWriter.AddPointer(myParentObj.Index);
  if (hasBox(theWriter.Version()))
    theWriter.AddBoolean(false, false);
  theWriter.AddTerminator();
}

void AcisTop_Shell::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisGeom_GeomObject::SetPointers(theRecords, theOffset);
  if (IsValid())
    SetValid(resolveAll(theRecords, theOffset, myNextShell, mySubShell, myFace, myWire, myParentObj));
}

void AcisTop_Shell::SetReferences(int& theCounter)
{
  AcisGeom_GeomObject::SetReferences(theCounter);
  referenceAll(myNextShell, mySubShell, myFace, myWire, myParentObj);
}

void AcisTop_Shell::NullifyPointers()
{
  AcisGeom_GeomObject::NullifyPointers();
  releaseAll(myNextShell, mySubShell, myFace, myWire, myParentObj);
}

void AcisTop_Shell::FillShared(Interface_EntityIterator& theIterator) const
{
  FillSubShapes(mySubShell.Target, theIterator);
  FillSubShapes(myFace.Target, theIterator);
  FillSubShapes(myWire.Target, theIterator);
  AcisGeom_GeomObject::FillShared(theIterator);
}

quorvane::handle<AcisTop_TopObj> AcisTop_Shell::Parent() const { return myParentObj.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Shell::Next() const { return myNextShell.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Shell::Previous() const { return nullptr; }

// ---------------------------------------------------------------- AcisTop_SubShell

AcisTop_SubShell::AcisTop_SubShell() { setObjectType(AcisAbs_SubShell); }
AcisTop_SubShell::~AcisTop_SubShell() = default;

bool AcisTop_SubShell::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisGeom_GeomObject::SetData(theReader))
    return false;
  SetValid(false);
  if (!readPointer(theReader, myParentObj.Index, "cannot read parent in AcisTop_SubShell")
      || !readPointer(theReader, myNextSubShell.Index, "cannot read next subshell in AcisTop_SubShell")
      || !readPointer(theReader, myChild.Index, "cannot read child subshell in AcisTop_SubShell")
      || !readPointer(theReader, myFace.Index, "cannot read face in AcisTop_SubShell"))
    return false;
  if (theReader.Version() >= 107 && !readPointer(theReader, myWire.Index, "cannot read wire in AcisTop_SubShell"))
    return false;
  SetValid(true);
  return true;
}

void AcisTop_SubShell::GetData(AcisEnt_Writer& theWriter) const
{
  writeHead(theWriter, SatId());
  writeAll(theWriter, myParentObj, myNextSubShell, myChild, myFace);
  if (theWriter.Version() >= 107)
    theWriter.AddPointer(myWire.Index);
  theWriter.AddTerminator();
}

void AcisTop_SubShell::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisGeom_GeomObject::SetPointers(theRecords, theOffset);
  if (IsValid())
    SetValid(resolveAll(theRecords, theOffset, myNextSubShell, myChild, myFace, myWire, myParentObj));
}

void AcisTop_SubShell::SetReferences(int& theCounter)
{
  AcisGeom_GeomObject::SetReferences(theCounter);
  referenceAll(myParentObj, myNextSubShell, myChild, myFace, myWire);
}

void AcisTop_SubShell::NullifyPointers()
{
  AcisGeom_GeomObject::NullifyPointers();
  releaseAll(myParentObj, myNextSubShell, myChild, myFace, myWire);
}

void AcisTop_SubShell::FillShared(Interface_EntityIterator& theIterator) const
{
  FillSubShapes(myChild.Target, theIterator);
  FillSubShapes(myFace.Target, theIterator);
  FillSubShapes(myWire.Target, theIterator);
  AcisGeom_GeomObject::FillShared(theIterator);
}

quorvane::handle<AcisTop_TopObj> AcisTop_SubShell::Parent() const { return nullptr; }
quorvane::handle<AcisTop_TopObj> AcisTop_SubShell::Next() const { return myNextSubShell.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_SubShell::Previous() const { return nullptr; }

// ---------------------------------------------------------------- AcisTop_Face

AcisTop_Face::AcisTop_Face() { setObjectType(AcisAbs_Face); }
AcisTop_Face::~AcisTop_Face() = default;

bool AcisTop_Face::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisGeom_GeomObject::SetData(theReader))
    return false;
  SetValid(false);
  const int aVersion = theReader.Version();
  if (!readPointer(theReader, myNextFace.Index, "cannot read face in AcisTop_Face")
      || !readPointer(theReader, myLoop.Index, "cannot read loop in AcisTop_Face")
      || !readPointer(theReader, myShell.Index, "cannot read shell in AcisTop_Face")
      || !readPointer(theReader, mySubShell.Index, "cannot read subshell in AcisTop_Face")
      || !readPointer(theReader, mySurface.Index, "cannot read surface in AcisTop_Face")
      || !readWord(theReader, mySense, "reversed", "forward", "cannot read direction in AcisTop_Face"))
    return false;
  if (aVersion >= 105)
  {
    if (!readWord(theReader, mySidedness, "double", "single", "cannot read side in AcisTop_Face"))
      return false;
    if (mySidedness == 1 && !readWord(theReader, myContainment, "in", "out", "cannot read orientation in AcisTop_Face"))
      return false;
  }
  if (hasBox(aVersion))
  {
    bool aFlag = false;
    if (!readBox(theReader, "cannot read boolean in AcisTop_Face", "cannot read point in AcisTop_Face"))
      return false;
    if (!theReader.ToBoolean(aFlag, "true", "false"))
      return failWith(theReader, "cannot read boolean in AcisTop_Face");
  }
  SetValid(true);
  return true;
}

void AcisTop_Face::GetData(AcisEnt_Writer& theWriter) const
{
  writeHead(theWriter, SatId());
  writeAll(theWriter, myNextFace, myLoop, myShell, mySubShell, mySurface);
  theWriter.AddBoolean(mySense == 1, "reversed", "forward");
  if (theWriter.Version() >= 105)
  {
    theWriter.AddBoolean(mySidedness == 1, "double", "single");
    if (mySidedness == 1)
      theWriter.AddBoolean(myContainment == 1, "in", "out");
  }
  if (hasBox(theWriter.Version()))
  {
    theWriter.AddBoolean(false, false);
    theWriter.AddBoolean(false, false);
  }
  theWriter.AddTerminator();
}

void AcisTop_Face::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisGeom_GeomObject::SetPointers(theRecords, theOffset);
  if (IsValid())
    SetValid(resolveAll(theRecords, theOffset, myNextFace, myLoop, myShell, mySubShell, mySurface));
}

void AcisTop_Face::SetReferences(int& theCounter)
{
  AcisGeom_GeomObject::SetReferences(theCounter);
  referenceAll(myNextFace, myLoop, myShell, mySubShell, mySurface);
}

void AcisTop_Face::NullifyPointers()
{
  AcisGeom_GeomObject::NullifyPointers();
  releaseAll(myNextFace, myLoop, myShell, mySubShell, mySurface);
}

void AcisTop_Face::FillShared(Interface_EntityIterator& theIterator) const
{
  FillSubShapes(myLoop.Target, theIterator);
  addItem(theIterator, mySurface.Target);
  AcisGeom_GeomObject::FillShared(theIterator);
}

quorvane::handle<AcisTop_TopObj> AcisTop_Face::Parent() const
{
  if (myShell.Index != -1)
    return myShell.Target;
  if (mySubShell.Index != -1)
    return mySubShell.Target;
  return nullptr;
}
quorvane::handle<AcisTop_TopObj> AcisTop_Face::Next() const { return myNextFace.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Face::Previous() const { return nullptr; }

// ---------------------------------------------------------------- AcisTop_Loop

AcisTop_Loop::AcisTop_Loop() { setObjectType(AcisAbs_Loop); }
AcisTop_Loop::~AcisTop_Loop() = default;

bool AcisTop_Loop::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisGeom_GeomObject::SetData(theReader))
    return false;
  SetValid(false);
  if (!readPointer(theReader, myNextLoop.Index, "cannot read loop in AcisTop_Loop")
      || !readPointer(theReader, myCoEdge.Index, "cannot read coedge in AcisTop_Loop")
      || !readPointer(theReader, myFace.Index, "cannot read face in AcisTop_Loop"))
    return false;
  if (hasBox(theReader.Version()) && !readBox(theReader, "cannot read boolean in AcisTop_Loop", "cannot read point in AcisTop_Loop"))
    return false;
  SetValid(true);
  return true;
}

void AcisTop_Loop::GetData(AcisEnt_Writer& theWriter) const
{
  writeHead(theWriter, SatId());
  writeAll(theWriter, myNextLoop, myCoEdge, myFace);
  if (hasBox(theWriter.Version()))
    theWriter.AddBoolean(false, false);
  theWriter.AddTerminator();
}

void AcisTop_Loop::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisGeom_GeomObject::SetPointers(theRecords, theOffset);
  if (IsValid())
    SetValid(resolveAll(theRecords, theOffset, myNextLoop, myCoEdge, myFace));
}

void AcisTop_Loop::SetReferences(int& theCounter)
{
  AcisGeom_GeomObject::SetReferences(theCounter);
  referenceAll(myNextLoop, myCoEdge, myFace);
}

void AcisTop_Loop::NullifyPointers()
{
  AcisGeom_GeomObject::NullifyPointers();
  releaseAll(myNextLoop, myCoEdge, myFace);
}

void AcisTop_Loop::FillShared(Interface_EntityIterator& theIterator) const
{
  FillSubShapes(myCoEdge.Target, theIterator);
  AcisGeom_GeomObject::FillShared(theIterator);
}

quorvane::handle<AcisTop_TopObj> AcisTop_Loop::Parent() const { return myFace.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Loop::Next() const { return myNextLoop.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Loop::Previous() const { return nullptr; }

// ---------------------------------------------------------------- AcisTop_CoEdge

AcisTop_CoEdge::AcisTop_CoEdge() { setObjectType(AcisAbs_CoEdge); }
AcisTop_CoEdge::~AcisTop_CoEdge() = default;

bool AcisTop_CoEdge::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisGeom_GeomObject::SetData(theReader))
    return false;
  SetValid(false);
  if (!readPointer(theReader, myNextCoEdge.Index, "cannot read next coedge in AcisTop_CoEdge")
      || !readPointer(theReader, myPreviousCoEdge.Index, "cannot read previous coedge in AcisTop_CoEdge")
      || !readPointer(theReader, myPartner.Index, "cannot read next coedge on edge in AcisTop_CoEdge")
      || !readPointer(theReader, myEdge.Index, "cannot read edge in AcisTop_CoEdge")
      || !readWord(theReader, mySense, "reversed", "forward", "cannot read sense in AcisTop_CoEdge")
      || !readPointer(theReader, myParentObj.Index, "cannot read parent in AcisTop_CoEdge"))
    return false;
  if (theReader.Version() >= 21800 && !theReader.ToInteger(myExtra))
    return failWith(theReader, "cannot read an unknown int in AcisTop_CoEdge");
  if (!readPointer(theReader, myPcurve.Index, "cannot read curve in AcisTop_CoEdge"))
    return false;
  SetValid(true);
  return true;
}

void AcisTop_CoEdge::GetData(AcisEnt_Writer& theWriter) const
{
  writeHead(theWriter, SatId());
  writeAll(theWriter, myNextCoEdge, myPreviousCoEdge, myPartner, myEdge);
  if (theWriter.Version() < 202)
    theWriter.AddBoolean(mySense == 1, false);
  else
    theWriter.AddBoolean(mySense == 1, "reversed", "forward");
  theWriter.AddPointer(myParentObj.Index);
  if (theWriter.Version() >= 21800)
    theWriter.AddInteger(myExtra);
  theWriter.AddPointer(myPcurve.Index);
  if (ObjectType() == AcisAbs_CoEdge)
    theWriter.AddTerminator();
}

void AcisTop_CoEdge::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisGeom_GeomObject::SetPointers(theRecords, theOffset);
  if (!IsValid())
    return;
  SetValid(resolveAll(theRecords, theOffset, myNextCoEdge, myPreviousCoEdge, myPartner, myEdge, myParentObj));
  // A parameter curve that does not resolve leaves the coedge usable.
  myPcurve.Resolve(theRecords, theOffset);
}

void AcisTop_CoEdge::SetReferences(int& theCounter)
{
  AcisGeom_GeomObject::SetReferences(theCounter);
  referenceAll(myNextCoEdge, myPreviousCoEdge, myPartner, myEdge, myParentObj, myPcurve);
}

void AcisTop_CoEdge::NullifyPointers()
{
  AcisGeom_GeomObject::NullifyPointers();
  releaseAll(myNextCoEdge, myPreviousCoEdge, myPartner, myEdge, myParentObj, myPcurve);
}

void AcisTop_CoEdge::FillShared(Interface_EntityIterator& theIterator) const
{
  FillSubShapes(myEdge.Target, theIterator);
  addItem(theIterator, myPcurve.Target);
  AcisGeom_GeomObject::FillShared(theIterator);
}

quorvane::handle<AcisTop_TopObj> AcisTop_CoEdge::Parent() const { return myParentObj.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_CoEdge::Next() const { return myNextCoEdge.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_CoEdge::Previous() const { return myPreviousCoEdge.Target; }

// ---------------------------------------------------------------- AcisTop_Edge

AcisTop_Edge::AcisTop_Edge() { setObjectType(AcisAbs_Edge); }
AcisTop_Edge::~AcisTop_Edge() = default;

namespace
{
  bool hasEdgeParameters(const int theVersion) { return theVersion <= 100 || theVersion >= 500; }
  bool hasEdgeTolerance(const int theVersion) { return theVersion >= 701 && theVersion <= 21199; }
  bool hasEdgeBox(const int theVersion) { return theVersion >= 2300 && theVersion <= 2900; }
}

bool AcisTop_Edge::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisGeom_GeomObject::SetData(theReader))
    return false;
  SetValid(false);
  const int aVersion = theReader.Version();
  if (!readPointer(theReader, myStartVertex.Index, "cannot read start vertex in AcisTop_Edge"))
    return false;
  if (hasEdgeParameters(aVersion) && !theReader.ToReal(myStartParameter))
    return failWith(theReader, "cannot read start parameter in AcisTop_Edge");
  if (!readPointer(theReader, myEndVertex.Index, "cannot read end vertex in AcisTop_Edge"))
    return false;
  if (hasEdgeParameters(aVersion) && !theReader.ToReal(myEndParameter))
    return failWith(theReader, "cannot read end parameter in AcisTop_Edge");
  if (!readPointer(theReader, myCoEdge.Index, "cannot read coedge in AcisTop_Edge")
      || !readPointer(theReader, myCurve.Index, "cannot read curve in AcisTop_Edge")
      || !readWord(theReader, mySense, "reversed", "forward", "cannot read sense in AcisTop_Edge"))
    return false;
  if (aVersion >= 500 && !theReader.ToString(myConvexity))
    return failWith(theReader, "cannot read convexity in AcisTop_Edge");
  myToleranceReals.clear();
  if (hasEdgeTolerance(aVersion))
  {
    if (hasEdgeBox(aVersion))
    {
      if (!readBox(theReader, "cannot read boolean in AcisTop_Edge", "cannot read point in AcisTop_Edge"))
        return false;
    }
    else if (!theReader.ToField(myToleranceKind))
      warnWith(theReader, "cannot read tolerance type in AcisTop_Edge");
    else if (myToleranceKind.Value(1) == 'T' || myToleranceKind == "1")
      for (int anIndex = 0; anIndex < 6; ++anIndex)
      {
        double aValue = 0.0;
        if (!theReader.ToReal(aValue))
          warnWith(theReader, "cannot read dummy real in AcisTop_Edge");
        myToleranceReals.push_back(aValue);
      }
  }
  SetValid(true);
  return true;
}

void AcisTop_Edge::GetData(AcisEnt_Writer& theWriter) const
{
  writeHead(theWriter, SatId());
  const int aVersion = theWriter.Version();
  theWriter.AddPointer(myStartVertex.Index);
  if (hasEdgeParameters(aVersion))
    theWriter.AddReal(myStartParameter);
  theWriter.AddPointer(myEndVertex.Index);
  if (hasEdgeParameters(aVersion))
    theWriter.AddReal(myEndParameter);
  writeAll(theWriter, myCoEdge, myCurve);
  theWriter.AddBoolean(mySense == 1, "reversed", "forward");
  if (aVersion >= 500)
    theWriter.AddString(myConvexity);
  // What a reader of these versions expects: the box flag, or the tolerance kind.
  if (hasEdgeTolerance(aVersion))
  {
    if (hasEdgeBox(aVersion))
      theWriter.AddBoolean(false, false);
    else
    {
      const bool isTolerant = !myToleranceKind.IsEmpty() && (myToleranceKind.Value(1) == 'T' || myToleranceKind == "1");
      theWriter.AddBoolean(isTolerant, "T", "F");
      for (int anIndex = 0; isTolerant && anIndex < 6; ++anIndex)
        theWriter.AddReal(static_cast<size_t>(anIndex) < myToleranceReals.size() ? myToleranceReals[anIndex] : 0.0);
    }
  }
  if (ObjectType() == AcisAbs_Edge)
    theWriter.AddTerminator();
}

void AcisTop_Edge::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisGeom_GeomObject::SetPointers(theRecords, theOffset);
  if (IsValid())
    SetValid(resolveAll(theRecords, theOffset, myStartVertex, myEndVertex, myCoEdge, myCurve));
}

void AcisTop_Edge::SetReferences(int& theCounter)
{
  AcisGeom_GeomObject::SetReferences(theCounter);
  referenceAll(myStartVertex, myEndVertex, myCoEdge, myCurve);
}

void AcisTop_Edge::NullifyPointers()
{
  AcisGeom_GeomObject::NullifyPointers();
  releaseAll(myStartVertex, myEndVertex, myCoEdge, myCurve);
}

void AcisTop_Edge::FillShared(Interface_EntityIterator& theIterator) const
{
  addItem(theIterator, myStartVertex.Target);
  addItem(theIterator, myEndVertex.Target);
  addItem(theIterator, myCurve.Target);
  AcisGeom_GeomObject::FillShared(theIterator);
}

quorvane::handle<AcisTop_TopObj> AcisTop_Edge::Parent() const { return myCoEdge.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Edge::Next() const { return nullptr; }
quorvane::handle<AcisTop_TopObj> AcisTop_Edge::Previous() const { return nullptr; }

// ---------------------------------------------------------------- AcisTop_Vertex

AcisTop_Vertex::AcisTop_Vertex() { setObjectType(AcisAbs_Vertex); }
AcisTop_Vertex::~AcisTop_Vertex() = default;

bool AcisTop_Vertex::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisGeom_GeomObject::SetData(theReader))
    return false;
  SetValid(false);
  if (!readPointer(theReader, myEdge.Index, "cannot read edge in AcisTop_Vertex"))
    return false;
  int anOrientation = 0;
  if (theReader.Version() >= 21200 && !theReader.ToInteger(anOrientation))
    return failWith(theReader, "cannot read orientation in AcisTop_Vertex");
  if (!readPointer(theReader, myPoint.Index, "cannot read point in AcisTop_Vertex"))
    return false;
  SetValid(true);
  return true;
}

void AcisTop_Vertex::GetData(AcisEnt_Writer& theWriter) const
{
  writeHead(theWriter, SatId());
  theWriter.AddPointer(myEdge.Index);
  if (theWriter.Version() >= 21200)
    theWriter.AddInteger(0);
  theWriter.AddPointer(myPoint.Index);
  if (ObjectType() == AcisAbs_Vertex)
    theWriter.AddTerminator();
}

void AcisTop_Vertex::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisGeom_GeomObject::SetPointers(theRecords, theOffset);
  if (IsValid())
    SetValid(resolveAll(theRecords, theOffset, myEdge, myPoint));
}

void AcisTop_Vertex::SetReferences(int& theCounter)
{
  AcisGeom_GeomObject::SetReferences(theCounter);
  referenceAll(myEdge, myPoint);
}

void AcisTop_Vertex::NullifyPointers()
{
  AcisGeom_GeomObject::NullifyPointers();
  releaseAll(myEdge, myPoint);
}

void AcisTop_Vertex::FillShared(Interface_EntityIterator& theIterator) const
{
  addItem(theIterator, myPoint.Target);
  AcisGeom_GeomObject::FillShared(theIterator);
}

quorvane::handle<AcisTop_TopObj> AcisTop_Vertex::Parent() const { return myEdge.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Vertex::Next() const { return nullptr; }
quorvane::handle<AcisTop_TopObj> AcisTop_Vertex::Previous() const { return nullptr; }

// ---------------------------------------------------------------- AcisTop_Wire

AcisTop_Wire::AcisTop_Wire() { setObjectType(AcisAbs_Wire); }
AcisTop_Wire::~AcisTop_Wire() = default;

bool AcisTop_Wire::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisGeom_GeomObject::SetData(theReader))
    return false;
  SetValid(false);
  if (!readPointer(theReader, myNextWire.Index, "cannot read wire in AcisTop_Wire")
      || !readPointer(theReader, myCoEdge.Index, "cannot read coedge in AcisTop_Wire")
      || !readPointer(theReader, myParentObj.Index, "cannot read parent in AcisTop_Wire"))
    return false;
  if (theReader.Version() >= 107
      && (!readPointer(theReader, mySubShell.Index, "cannot read subshell in AcisTop_Wire")
          || !readWord(theReader, mySide, "in", "out", "cannot read orientation in AcisTop_Wire")))
    return false;
  SetValid(true);
  return true;
}

void AcisTop_Wire::GetData(AcisEnt_Writer& theWriter) const
{
  writeHead(theWriter, SatId());
  writeAll(theWriter, myNextWire, myCoEdge, myParentObj);
  if (theWriter.Version() >= 107)
  {
    theWriter.AddPointer(mySubShell.Index);
    theWriter.AddBoolean(mySide == 1, "in", "out");
  }
  theWriter.AddTerminator();
}

void AcisTop_Wire::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisGeom_GeomObject::SetPointers(theRecords, theOffset);
  if (IsValid())
    SetValid(resolveAll(theRecords, theOffset, myNextWire, myCoEdge, myParentObj, mySubShell));
}

void AcisTop_Wire::SetReferences(int& theCounter)
{
  AcisGeom_GeomObject::SetReferences(theCounter);
  referenceAll(myNextWire, myCoEdge, myParentObj, mySubShell);
}

void AcisTop_Wire::NullifyPointers()
{
  AcisGeom_GeomObject::NullifyPointers();
  releaseAll(myNextWire, myCoEdge, myParentObj, mySubShell);
}

void AcisTop_Wire::FillShared(Interface_EntityIterator& theIterator) const
{
  FillSubShapes(myCoEdge.Target, theIterator);
  AcisGeom_GeomObject::FillShared(theIterator);
}

quorvane::handle<AcisTop_TopObj> AcisTop_Wire::Parent() const { return myParentObj.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Wire::Next() const { return myNextWire.Target; }
quorvane::handle<AcisTop_TopObj> AcisTop_Wire::Previous() const { return nullptr; }

// Links set by the writers of new entities.

void AcisTop_Body::SetLump(const quorvane::handle<AcisTop_Lump>& theValue)
{
  myLump.Target = theValue;
}

void AcisTop_Body::SetWire(const quorvane::handle<AcisTop_Wire>& theValue)
{
  myWire.Target = theValue;
}

void AcisTop_Body::SetTransform(const quorvane::handle<AcisGeom_Transform>& theValue)
{
  myTransform.Target = theValue;
}

void AcisTop_CoEdge::SetNextCoEdge(const quorvane::handle<AcisTop_CoEdge>& theValue)
{
  myNextCoEdge.Target = theValue;
}

void AcisTop_CoEdge::SetPreviousCoEdge(const quorvane::handle<AcisTop_CoEdge>& theValue)
{
  myPreviousCoEdge.Target = theValue;
}

void AcisTop_CoEdge::SetPartner(const quorvane::handle<AcisTop_CoEdge>& theValue)
{
  myPartner.Target = theValue;
}

void AcisTop_CoEdge::SetEdge(const quorvane::handle<AcisTop_Edge>& theValue)
{
  myEdge.Target = theValue;
}

void AcisTop_CoEdge::SetParentObj(const quorvane::handle<AcisTop_TopObj>& theValue)
{
  myParentObj.Target = theValue;
}

void AcisTop_CoEdge::SetPcurve(const quorvane::handle<AcisGeom_Pcurve>& theValue)
{
  myPcurve.Target = theValue;
}

void AcisTop_Edge::SetStartVertex(const quorvane::handle<AcisTop_Vertex>& theValue)
{
  myStartVertex.Target = theValue;
}

void AcisTop_Edge::SetEndVertex(const quorvane::handle<AcisTop_Vertex>& theValue)
{
  myEndVertex.Target = theValue;
}

void AcisTop_Edge::SetCoEdge(const quorvane::handle<AcisTop_CoEdge>& theValue)
{
  myCoEdge.Target = theValue;
}

void AcisTop_Edge::SetCurve(const quorvane::handle<AcisGeom_Curve>& theValue)
{
  myCurve.Target = theValue;
}

void AcisTop_Face::SetNextFace(const quorvane::handle<AcisTop_Face>& theValue)
{
  myNextFace.Target = theValue;
}

void AcisTop_Face::SetLoop(const quorvane::handle<AcisTop_Loop>& theValue)
{
  myLoop.Target = theValue;
}

void AcisTop_Face::SetShell(const quorvane::handle<AcisTop_Shell>& theValue)
{
  myShell.Target = theValue;
}

void AcisTop_Face::SetSurface(const quorvane::handle<AcisGeom_Surface>& theValue)
{
  mySurface.Target = theValue;
}

void AcisTop_Loop::SetNextLoop(const quorvane::handle<AcisTop_Loop>& theValue)
{
  myNextLoop.Target = theValue;
}

void AcisTop_Loop::SetCoEdge(const quorvane::handle<AcisTop_CoEdge>& theValue)
{
  myCoEdge.Target = theValue;
}

void AcisTop_Loop::SetFace(const quorvane::handle<AcisTop_Face>& theValue)
{
  myFace.Target = theValue;
}

void AcisTop_Lump::SetNextLump(const quorvane::handle<AcisTop_Lump>& theValue)
{
  myNextLump.Target = theValue;
}

void AcisTop_Lump::SetShell(const quorvane::handle<AcisTop_Shell>& theValue)
{
  myShell.Target = theValue;
}

void AcisTop_Lump::SetBody(const quorvane::handle<AcisTop_Body>& theValue)
{
  myBody.Target = theValue;
}

void AcisTop_Shell::SetNextShell(const quorvane::handle<AcisTop_Shell>& theValue)
{
  myNextShell.Target = theValue;
}

void AcisTop_Shell::SetFace(const quorvane::handle<AcisTop_Face>& theValue)
{
  myFace.Target = theValue;
}

void AcisTop_Shell::SetWire(const quorvane::handle<AcisTop_Wire>& theValue)
{
  myWire.Target = theValue;
}

void AcisTop_Shell::SetParentObj(const quorvane::handle<AcisTop_TopObj>& theValue)
{
  myParentObj.Target = theValue;
}

void AcisTop_Vertex::SetEdge(const quorvane::handle<AcisTop_Edge>& theValue)
{
  myEdge.Target = theValue;
}

void AcisTop_Vertex::SetPoint(const quorvane::handle<AcisGeom_APoint>& theValue)
{
  myPoint.Target = theValue;
}

void AcisTop_Wire::SetNextWire(const quorvane::handle<AcisTop_Wire>& theValue)
{
  myNextWire.Target = theValue;
}

void AcisTop_Wire::SetCoEdge(const quorvane::handle<AcisTop_CoEdge>& theValue)
{
  myCoEdge.Target = theValue;
}

void AcisTop_Wire::SetParentObj(const quorvane::handle<AcisTop_TopObj>& theValue)
{
  myParentObj.Target = theValue;
}
