// Counts of parts, shapes and mesh elements, tolerances and boxes of the selection.

#include "CmdShapeProperties.h"

#include <CmdAppItem.h>
#include <CmdFormat.h>
#include <MeshData_Data.h>
#include <MeshData_VolumeData.h>
#include <TreeItem.h>
#include <ZelDocument.h>

#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopTools_ShapeSet.hxx>
#include <TopoDS.hxx>

#include <QCoreApplication>

#include <algorithm>

namespace
{
  //! The kernel's infinity: a maximum below zero was never updated.
  const double THE_INFINITE = 2e100;

  struct ShapeStatistics
  {
    int Parts = 0;
    int Total = 0;
    int Types[TopAbs_SHAPE] = {};
    double MinTolerance = THE_INFINITE;
    double MaxTolerance = -THE_INFINITE;
    long long Nodes = 0, Triangles = 0, Quads = 0;
    long long Tetrahedra = 0, Prisms = 0, Pyramids = 0, Hexahedra = 0;
    double MaxDeflection = -THE_INFINITE;
    int NullTriangulations = 0;
    Bnd_Box Box;

    void addTolerance(double theTolerance)
    {
      MinTolerance = std::min(MinTolerance, theTolerance);
      MaxTolerance = std::max(MaxTolerance, theTolerance);
    }

    void addFace(const TopoDS_Face& theFace)
    {
      addTolerance(BRep_Tool::Tolerance(theFace));
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(theFace, aLoc);
      if (aTri.IsNull())
      {
        ++NullTriangulations;
        return;
      }
      if (const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTri.get()))
      {
        int aNbTriangles = 0, aNbQuads = 0;
        aMesh->NbElements(aNbTriangles, aNbQuads);
        Nodes += aMesh->myPositions.Length();
        Triangles += aNbTriangles;
        Quads += aNbQuads;
        if (const MeshData_VolumeData* aVolume = dynamic_cast<const MeshData_VolumeData*>(aMesh))
        {
          Tetrahedra += aVolume->myTetrahedra.Length();
          Prisms += aVolume->myPrisms.Length();
          Pyramids += aVolume->myPyramids.Length();
          Hexahedra += aVolume->myHexahedra.Length();
        }
        return;
      }
      Nodes += aTri->NbNodes();
      Triangles += aTri->NbTriangles();
      MaxDeflection = std::max(MaxDeflection, aTri->Deflection());
    }

    //! Counts theShape and every distinct entity below it once, whatever its placements.
    void addShape(const TopoDS_Shape& theShape)
    {
      TopTools_ShapeSet aSet;
      aSet.Add(theShape);
      Total += aSet.NbShapes();
      for (int anIndex = 1; anIndex <= aSet.NbShapes(); ++anIndex)
      {
        const TopoDS_Shape& aShape = aSet.Shape(anIndex);
        ++Types[aShape.ShapeType()];
        switch (aShape.ShapeType())
        {
          case TopAbs_FACE: addFace(TopoDS::Face(aShape)); break;
          case TopAbs_EDGE: addTolerance(BRep_Tool::Tolerance(TopoDS::Edge(aShape))); break;
          case TopAbs_VERTEX: addTolerance(BRep_Tool::Tolerance(TopoDS::Vertex(aShape))); break;
          default: break;
        }
      }
    }
  };
}

void CmdShapeProperties::calculateStatistics()
{
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  ShapeStatistics aStats;
  for (const QModelIndex& anIndex : selectedIndexes())
  {
    const quorvane::handle<TCollection_HAsciiString> anId = pathIdOf(anIndex);
    const TopoDS_Shape aShape = anId.IsNull() || aDoc.IsNull() ? TopoDS_Shape() : aDoc->FindShapeFromPathId(anId->String());
    if (aShape.IsNull())
    {
      continue;
    }
    aStats.Parts += static_cast<const TreeItem*>(anIndex.internalPointer())->NbLeaves();
    MeshData_Data::AddBoundingBox(aStats.Box, aShape);
    aStats.addShape(aShape);
  }

  const auto aCount = [this](const char* theName, long long theCount) {
    if (theCount != 0)
    {
      addRow(theName, QString::number(theCount, 10));
    }
  };
  aCount(QT_TRANSLATE_NOOP("CmdShapeProperties", "Parts"), aStats.Parts);
  if (aStats.Total != 0)
  {
    addSection(QCoreApplication::translate("CmdShapeProperties", "Shape Types"));
  }
  const std::pair<TopAbs_ShapeEnum, const char*> aTypes[] = {
    {TopAbs_VERTEX, QT_TRANSLATE_NOOP("CmdShapeProperties", "Vertex")},
    {TopAbs_EDGE, QT_TRANSLATE_NOOP("CmdShapeProperties", "Edge")},
    {TopAbs_WIRE, QT_TRANSLATE_NOOP("CmdShapeProperties", "Wire")},
    {TopAbs_FACE, QT_TRANSLATE_NOOP("CmdShapeProperties", "Face")},
    {TopAbs_SHELL, QT_TRANSLATE_NOOP("CmdShapeProperties", "Shell")},
    {TopAbs_SOLID, QT_TRANSLATE_NOOP("CmdShapeProperties", "Solid")},
    {TopAbs_COMPSOLID, QT_TRANSLATE_NOOP("CmdShapeProperties", "Compsolid")},
    {TopAbs_COMPOUND, QT_TRANSLATE_NOOP("CmdShapeProperties", "Compound")}};
  for (const auto& aType : aTypes)
  {
    aCount(aType.second, aStats.Types[aType.first]);
  }
  addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Total"), QString::number(aStats.Total, 10));

  if (aStats.Nodes != 0 || aStats.NullTriangulations > 0)
  {
    addSection(QCoreApplication::translate("CmdShapeProperties", "Mesh"));
  }
  if (aStats.MaxTolerance >= 0.0)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Max. tolerance"), CmdFormat::Length(aStats.MaxTolerance));
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Min. tolerance"), CmdFormat::Length(aStats.MinTolerance));
  }
  aCount(QT_TRANSLATE_NOOP("CmdShapeProperties", "Nodes"), aStats.Nodes);
  aCount(QT_TRANSLATE_NOOP("CmdShapeProperties", "Triangles"), aStats.Triangles);
  aCount(QT_TRANSLATE_NOOP("CmdShapeProperties", "Quads"), aStats.Quads);
  aCount(QT_TRANSLATE_NOOP("CmdShapeProperties", "Tetrahedrons"), aStats.Tetrahedra);
  aCount(QT_TRANSLATE_NOOP("CmdShapeProperties", "Prisms"), aStats.Prisms);
  aCount(QT_TRANSLATE_NOOP("CmdShapeProperties", "Pyramids"), aStats.Pyramids);
  aCount(QT_TRANSLATE_NOOP("CmdShapeProperties", "Hexahedrons"), aStats.Hexahedra);
  if (aStats.MaxDeflection >= 0.0)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Max. deflection"), CmdFormat::Length(aStats.MaxDeflection));
  }
  aCount(QT_TRANSLATE_NOOP("CmdShapeProperties", "NULL triangulations"), aStats.NullTriangulations);

  const auto aBoxRows = [this](const char* theTitle, const Bnd_Box& theBox) {
    addSection(QCoreApplication::translate("CmdShapeProperties", theTitle));
    const gp_Pnt aMin = theBox.CornerMin(), aMax = theBox.CornerMax();
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Min"), CmdFormat::XYZ(aMin.X(), aMin.Y(), aMin.Z()));
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Max"), CmdFormat::XYZ(aMax.X(), aMax.Y(), aMax.Z()));
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Range"),
           CmdFormat::XYZ(aMax.X() - aMin.X(), aMax.Y() - aMin.Y(), aMax.Z() - aMin.Z()));
  };
  if (aStats.Box.IsVoid())
  {
    return;
  }
  aBoxRows(QT_TRANSLATE_NOOP("CmdShapeProperties", "Bounding Box"), aStats.Box);
  if (aStats.Box.IsOpen() && aStats.Box.HasFinitePart())
  {
    const Bnd_Box aFinite = aStats.Box.FinitePart();
    if (!aFinite.IsVoid())
    {
      aBoxRows(QT_TRANSLATE_NOOP("CmdShapeProperties", "Finite Box"), aFinite);
    }
  }
}
