// The shape translator's entry: one kernel shape becomes one ACIS body;
// the bookkeeping of its lists, maps and finder-process results.
#include "AcisData_QuorvaneToAcis.h"

#include <AcisGeom_Records.h>
#include <AcisTop_Body.h>
#include <AcisTop_CoEdge.h>
#include <AcisTop_Edge.h>
#include <AcisTop_Face.h>
#include <AcisTop_Loop.h>
#include <AcisTop_Lump.h>
#include <AcisTop_Shell.h>
#include <AcisTop_Vertex.h>
#include <AcisTop_Wire.h>

#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransientMapper.hxx>

#include <iostream>

namespace
{
  constexpr int THE_MAP_STEP = 100;

  //! Both faces a kernel face may have given: sheets, double-sided, containment out.
  void makeSheet(const quorvane::handle<AcisTop_Face>& theFace)
  {
    for (quorvane::handle<AcisTop_Face> aFace = theFace; !aFace.IsNull(); aFace = aFace == theFace ? aFace->NextFace() : nullptr)
    {
      aFace->SetSidedness(1);
      aFace->SetContainment(0);
    }
  }

  //! Links the lumps and wires of a body in the order they are made.
  struct BodyLinks
  {
    quorvane::handle<AcisTop_Body> Body;
    quorvane::handle<AcisTop_Lump> LastLump;
    quorvane::handle<AcisTop_Wire> LastWire;

    void AddLump(const quorvane::handle<AcisEnt_AcisObject>& theLump)
    {
      const quorvane::handle<AcisTop_Lump> aLump = quorvane::handle<AcisTop_Lump>::DownCast(theLump);
      if (aLump.IsNull())
        return;
      aLump->SetBody(Body);
      if (LastLump.IsNull())
        Body->SetLump(aLump);
      else
        LastLump->SetNextLump(aLump);
      LastLump = aLump;
    }

    void AddWire(const quorvane::handle<AcisEnt_AcisObject>& theWire)
    {
      const quorvane::handle<AcisTop_Wire> aWire = quorvane::handle<AcisTop_Wire>::DownCast(theWire);
      if (aWire.IsNull())
        return;
      aWire->SetParentObj(Body);
      if (LastWire.IsNull())
        Body->SetWire(aWire);
      else
        LastWire->SetNextWire(aWire);
      LastWire = aWire;
    }
  };

  void printLine(const char* theText) { std::cout << theText << std::endl; }

  //! Binds theObject to theMapper, replacing the result of a simple binder
  //! already there.
  void bindResult(const quorvane::handle<Transfer_FinderProcess>& theFinder, const quorvane::handle<Transfer_Finder>& theMapper,
                  const quorvane::handle<AcisEnt_AcisObject>& theObject)
  {
    const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder =
      quorvane::handle<Transfer_SimpleBinderOfTransient>::DownCast(theFinder->Find(theMapper));
    if (!aBinder.IsNull())
    {
      aBinder->SetResult(theObject);
      return;
    }
    const quorvane::handle<Transfer_SimpleBinderOfTransient> aNew = new Transfer_SimpleBinderOfTransient();
    aNew->SetResult(theObject);
    theFinder->Bind(theMapper, aNew);
  }
}

AcisData_QuorvaneToAcis::AcisData_QuorvaneToAcis()
: myRoots(new AcisEnt_HSequenceOfAcisObject()),
  myEntities(new AcisEnt_HSequenceOfAcisObject()),
  myIntCurveEdges(1),
  myVertices(new AcisEnt_HSequenceOfAcisObject()),
  myEdges(new AcisEnt_HSequenceOfAcisObject()),
  myCoEdges(new AcisEnt_HSequenceOfAcisObject()),
  myLoops(new AcisEnt_HSequenceOfAcisObject()),
  myFaces(new AcisEnt_HSequenceOfAcisObject()),
  myShells(new AcisEnt_HSequenceOfAcisObject()),
  myLumps(new AcisEnt_HSequenceOfAcisObject()),
  myWires(new AcisEnt_HSequenceOfAcisObject())
{
  myShapeMap.ReSize(THE_MAP_STEP);
  myGeometryMap.ReSize(THE_MAP_STEP);
}

AcisData_QuorvaneToAcis::~AcisData_QuorvaneToAcis()
{
  Init();
}

void AcisData_QuorvaneToAcis::Init()
{
  AcisData_QuorvaneToObj::Init();
  for (const quorvane::handle<AcisEnt_HSequenceOfAcisObject>& aList : { myRoots, myEntities })
  {
    for (AcisEnt_SequenceOfAcisObject::Iterator anIter(*aList); anIter.More(); anIter.Next())
      if (!anIter.Value().IsNull())
        anIter.Value()->NullifyPointers();
    aList->Clear();
  }
  myFails.clear();
}

void AcisData_QuorvaneToAcis::AppendInList(const quorvane::handle<AcisEnt_HSequenceOfAcisObject>& theList,
                                           const quorvane::handle<AcisEnt_AcisObject>& theObject) const
{
  theList->Append(theObject);
  theObject->SetValid(true);
}

void AcisData_QuorvaneToAcis::addFail(const TopoDS_Shape& theShape, const char* theMessage)
{
  myFails.emplace_back(theShape, TCollection_AsciiString(theMessage));
}

void AcisData_QuorvaneToAcis::resetShapeMap()
{
  myShapeMap.Clear();
  myShapeMapStep = THE_MAP_STEP;
  myShapeMap.ReSize(THE_MAP_STEP);
}

void AcisData_QuorvaneToAcis::resetGeometryMap()
{
  myGeometryMap.Clear();
  myGeometryMapStep = THE_MAP_STEP;
  myGeometryMap.ReSize(THE_MAP_STEP);
}

void AcisData_QuorvaneToAcis::translateInto(const TopoDS_Shape& theShape, const quorvane::handle<AcisEnt_AcisObject>& theBody)
{
  BodyLinks aLinks;
  aLinks.Body = quorvane::handle<AcisTop_Body>::DownCast(theBody);
  // A kernel failure (a sub-shape of an unexpected type, geometry the
  // kernel refuses) loses the item it happened in, not the whole body.
  const auto guarded = [this, &theShape](const TopoDS_Shape& theItem, const auto& theStep) -> bool {
    try
    {
      QRV_CATCH_SIGNALS
      return theStep();
    }
    catch (const Standard_Failure& theFailure)
    {
      const TCollection_AsciiString aText = TCollection_AsciiString("Kernel failure while writing: ")
                                            + (theFailure.GetMessageString() != nullptr ? theFailure.GetMessageString() : "");
      addFail(theItem.IsNull() ? theShape : theItem, aText.ToCString());
      return false;
    }
  };
  switch (theShape.ShapeType())
  {
    case TopAbs_SOLID:
      if (!guarded(theShape, [&]() {
            const quorvane::handle<AcisEnt_AcisObject> aLump = Solid(TopoDS::Solid(theShape));
            aLinks.AddLump(aLump);
            return !aLump.IsNull();
          }))
        printLine("Lump NULL !");
      break;
    case TopAbs_SHELL:
      if (!guarded(theShape, [&]() {
            const quorvane::handle<AcisTop_Shell> aShell =
              quorvane::handle<AcisTop_Shell>::DownCast(Shell(TopoDS::Shell(theShape)));
            if (aShell.IsNull())
              return false;
            aLinks.AddLump(ShellToLump(aShell));
            return true;
          }))
        printLine("Lump NULL !");
      break;
    case TopAbs_FACE:
      if (!guarded(theShape, [&]() {
            const quorvane::handle<AcisTop_Face> aFace = quorvane::handle<AcisTop_Face>::DownCast(Face(TopoDS::Face(theShape)));
            if (aFace.IsNull())
              return false;
            aLinks.AddLump(FaceToLump(aFace));
            makeSheet(aFace);
            return true;
          }))
        printLine("Lump NULL !");
      break;
    case TopAbs_WIRE:
    case TopAbs_EDGE:
      if (!guarded(theShape, [&]() {
            const quorvane::handle<AcisEnt_AcisObject> aWire = theShape.ShapeType() == TopAbs_WIRE
                                                                 ? UnpurifiedWire(TopoDS::Wire(theShape))
                                                                 : EdgeToWire(TopoDS::Edge(theShape));
            aLinks.AddWire(aWire);
            return !aWire.IsNull();
          }))
        printLine("Wire NULL !");
      break;
    case TopAbs_VERTEX:
    {
      // A lone vertex has no wire body: its vertex is listed, the body stays empty.
      guarded(theShape, [&]() {
        const quorvane::handle<AcisTop_Vertex> aVertex = quorvane::handle<AcisTop_Vertex>::DownCast(Vertex(TopoDS::Vertex(theShape)));
        return !aVertex.IsNull() && !VertexToWire(aVertex).IsNull();
      });
      printLine("Wire NULL !");
      break;
    }
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID:
    {
      // TopExp_Explorer keeps its own stack, so nesting depth costs no recursion.
      for (TopExp_Explorer anExp(theShape, TopAbs_SOLID); anExp.More(); anExp.Next())
        guarded(anExp.Current(), [&]() {
          const quorvane::handle<AcisEnt_AcisObject> aLump = Solid(TopoDS::Solid(anExp.Current()));
          aLinks.AddLump(aLump);
          return !aLump.IsNull();
        });
      if (theShape.ShapeType() == TopAbs_COMPSOLID)
        break;
      for (TopExp_Explorer anExp(theShape, TopAbs_SHELL, TopAbs_SOLID); anExp.More(); anExp.Next())
        guarded(anExp.Current(), [&]() {
          const quorvane::handle<AcisTop_Shell> aShell =
            quorvane::handle<AcisTop_Shell>::DownCast(Shell(TopoDS::Shell(anExp.Current())));
          if (!aShell.IsNull())
            aLinks.AddLump(ShellToLump(aShell));
          return !aShell.IsNull();
        });
      for (TopExp_Explorer anExp(theShape, TopAbs_FACE, TopAbs_SHELL); anExp.More(); anExp.Next())
        guarded(anExp.Current(), [&]() {
          const quorvane::handle<AcisTop_Face> aFace = quorvane::handle<AcisTop_Face>::DownCast(Face(TopoDS::Face(anExp.Current())));
          if (aFace.IsNull())
            return false;
          aLinks.AddLump(FaceToLump(aFace));
          makeSheet(aFace);
          return true;
        });
      // Free edges and wires get vertices of their own.
      resetShapeMap();
      for (TopExp_Explorer anExp(theShape, TopAbs_EDGE, TopAbs_WIRE); anExp.More(); anExp.Next())
        guarded(anExp.Current(), [&]() {
          const quorvane::handle<AcisEnt_AcisObject> aWire = EdgeToWire(TopoDS::Edge(anExp.Current()));
          aLinks.AddWire(aWire);
          return !aWire.IsNull();
        });
      for (TopExp_Explorer anExp(theShape, TopAbs_WIRE, TopAbs_FACE); anExp.More(); anExp.Next())
        guarded(anExp.Current(), [&]() {
          const quorvane::handle<AcisEnt_AcisObject> aWire = UnpurifiedWire(TopoDS::Wire(anExp.Current()));
          aLinks.AddWire(aWire);
          return !aWire.IsNull();
        });
      break;
    }
    default:
      break;
  }
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::Shape(const TopoDS_Shape& theShape,
                                                                    const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  struct ProcessScope
  {
    quorvane::handle<Transfer_FinderProcess>& Held;
    ~ProcessScope() { Held.Nullify(); }
  } aScope{ myFinder };
  myFinder = theProcess;
  return Shape(theShape);
}

quorvane::handle<AcisEnt_AcisObject> AcisData_QuorvaneToAcis::Shape(const TopoDS_Shape& theShape)
{
  myStatus = true;
  myFails.clear();
  quorvane::handle<AcisEnt_AcisObject> aResult;
  if (!theShape.IsNull())
  {
    const quorvane::handle<AcisTop_Body> aBody = new AcisTop_Body();
    aResult = aBody;
    translateInto(theShape, aBody);
    AppendInList(myRoots, aBody);
    // Callers rely on one body per shape, empty or not; an empty one is
    // still a shape that gave nothing.
    if (aBody->Lump().IsNull() && aBody->Wire().IsNull())
      addFail(theShape, "Shape gives no ACIS entity");
  }
  SetTransferResult(theShape, aResult);
  resetShapeMap();
  resetGeometryMap();
  UpdateIntCurves();
  myIntCurveEdges.Clear();
  myIntCurveEdges.ReSize(1);
  UpdateCoEdges();
  // Topology in front of the entity list, in the reverse order of its
  // prepends: wires, lumps, shells, faces, loops, coedges, edges, vertices.
  for (const quorvane::handle<AcisEnt_HSequenceOfAcisObject>& aList :
       { myVertices, myEdges, myCoEdges, myLoops, myFaces, myShells, myLumps, myWires })
    myEntities->Prepend(static_cast<AcisEnt_SequenceOfAcisObject&>(*aList));
  return aResult;
}

void AcisData_QuorvaneToAcis::SetTransferResult(const TopoDS_Shape& theShape, const quorvane::handle<AcisEnt_AcisObject>& theObject)
{
  if (myResultLevel == TopAbs_SHAPE || myFinder.IsNull() || theShape.IsNull() || theShape.ShapeType() > myResultLevel)
    return;
  bindResult(myFinder, TransferBRep::ShapeMapper(myFinder, theShape), theObject);
}

void AcisData_QuorvaneToAcis::SetTransferResult(const quorvane::handle<Standard_Transient>& theGeometry,
                                                const quorvane::handle<AcisEnt_AcisObject>& theObject)
{
  if (!myTransientLookup || myFinder.IsNull() || theGeometry.IsNull())
    return;
  bindResult(myFinder, new Transfer_TransientMapper(theGeometry), theObject);
}

bool AcisData_QuorvaneToAcis::HasTranslated(const TopoDS_Shape& theShape, quorvane::handle<AcisEnt_AcisObject>& theEntity) const
{
  theEntity.Nullify();
  if (myFinder.IsNull() || myResultLevel == TopAbs_SHAPE || theShape.IsNull() || theShape.ShapeType() > myResultLevel)
    return false;
  const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = quorvane::handle<Transfer_SimpleBinderOfTransient>::DownCast(
    myFinder->Find(TransferBRep::ShapeMapper(myFinder, theShape)));
  if (!aBinder.IsNull())
    theEntity = quorvane::handle<AcisEnt_AcisObject>::DownCast(aBinder->Result());
  return !theEntity.IsNull();
}

bool AcisData_QuorvaneToAcis::HasTranslated(const quorvane::handle<Standard_Transient>& theObject,
                                            quorvane::handle<AcisEnt_AcisObject>& theEntity) const
{
  theEntity.Nullify();
  if (!myTransientLookup || myFinder.IsNull())
    return false;
  const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder =
    quorvane::handle<Transfer_SimpleBinderOfTransient>::DownCast(myFinder->Find(new Transfer_TransientMapper(theObject)));
  if (!aBinder.IsNull())
    theEntity = quorvane::handle<AcisEnt_AcisObject>::DownCast(aBinder->Result());
  return !theEntity.IsNull();
}

int AcisData_QuorvaneToAcis::AddItemOfMapShape(const TopoDS_Shape& theShape, const quorvane::handle<AcisEnt_AcisObject>& theEntity)
{
  if (const int anIndex = myShapeMap.FindIndex(theShape))
    return anIndex;
  if (myShapeMap.Extent() == myShapeMapStep)
  {
    // Doubled, not stepped by a constant: each resize rehashes the whole
    // map, which a large shell would pay once per hundred entries.
    myShapeMapStep *= 2;
    myShapeMap.ReSize(myShapeMapStep);
  }
  return myShapeMap.Add(theShape, theEntity);
}

bool AcisData_QuorvaneToAcis::AddItemOfMapGeom(const quorvane::handle<Standard_Transient>& theGeometry,
                                               const quorvane::handle<AcisEnt_AcisObject>& theEntity)
{
  if (myGeometryMap.Contains(theGeometry))
    return false;
  if (myGeometryMap.Extent() == myGeometryMapStep)
  {
    // Doubled, not stepped by a constant: each resize rehashes the whole
    // map, which a large shell would pay once per hundred entries.
    myGeometryMapStep *= 2;
    myGeometryMap.ReSize(myGeometryMapStep);
  }
  myGeometryMap.Add(theGeometry, theEntity);
  return true;
}
