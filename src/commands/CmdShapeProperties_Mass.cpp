// The stored and the computed centroid, area and volume of the selection.

#include "CmdShapeProperties.h"

#include <CmdAppItem.h>
#include <CmdFormat.h>
#include <MeshData_Data.h>
#include <ZelDocument.h>

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_MeshProps.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <NCollection_Vector.hxx>
#include <OSD_ThreadPool.hxx>
#include <TDF_AttributeIterator.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_Volume.hxx>

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <vector>

namespace
{
  const double THE_MIN_NORMAL = std::numeric_limits<double>::min();

  //! Elements of a mesh container integrated by one work item: a face of
  //! millions of triangles keeps every thread busy.
  const int THE_ELEMENT_RANGE = 65536;

  //! One work item: the area or the volume of a face, or of a range of the
  //! elements of a mesh container.
  struct GPropsItem
  {
    int Face;
    bool IsVolume;
    int From; //!< first element of a mesh container's range; -1 for a whole face
    int To;   //!< past the last element of the range
  };

  //! Scratch objects of one thread, made once per run.
  struct GPropsScratch
  {
    BRepGProp_Face Face;
    BRepGProp_Domain Domain;
  };

  //! The sums of a range of a mesh container's elements at the apex: a
  //! REVERSED face or a mirroring placement reverses the winding (both cancel).
  void integrateElements(const MeshData_Data& theMesh, const TopLoc_Location& theLoc, TopAbs_Orientation theOrient,
                         const gp_Pnt& theApex, bool theIsVolume, int theFrom, int theTo, BRepGProp_MeshProps& theProps)
  {
    const gp_Trsf aTrsf = theLoc.Transformation();
    const bool isIdentity = aTrsf.Form() == gp_Identity;
    const bool isReversed = (theOrient == TopAbs_REVERSED) != BRepGProp_MeshProps::IsMirrored(aTrsf);
    const int aNbNodes = theMesh.myPositions.Length();
    const auto aNode = [&](int theIndex) {
      const NCollection_Vec3<float>& aPos = theMesh.myPositions.Value(theIndex);
      gp_Pnt aPnt(double(aPos.x()), double(aPos.y()), double(aPos.z()));
      if (!isIdentity)
      {
        aPnt.Transform(aTrsf);
      }
      return aPnt;
    };
    const auto isNode = [aNbNodes](int theIndex) { return theIndex >= 0 && theIndex < aNbNodes; };
    Standard_Real aG[10] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (int anIter = theFrom; anIter < theTo; ++anIter)
    {
      NCollection_Vec4<int> anElem = theMesh.myElements.Value(anIter);
      const bool isQuad = anElem[3] != -1;
      if (isReversed)
      {
        anElem = isQuad ? NCollection_Vec4<int>(anElem[0], anElem[3], anElem[2], anElem[1])
                        : NCollection_Vec4<int>(anElem[0], anElem[2], anElem[1], -1);
      }
      // an element naming a node outside the mesh adds nothing
      if (!isNode(anElem[0]) || !isNode(anElem[1]) || !isNode(anElem[2]) || (isQuad && !isNode(anElem[3])))
      {
        continue;
      }
      const gp_Pnt aPa = aNode(anElem[0]), aPc = aNode(anElem[2]);
      BRepGProp_MeshProps::CalculateProps(aPa, aNode(anElem[1]), aPc, theApex, theIsVolume, aG, 3,
                                          BRepGProp_MeshProps::TriangleRule());
      if (isQuad)
      {
        BRepGProp_MeshProps::CalculateProps(aPa, aPc, aNode(anElem[3]), theApex, theIsVolume, aG, 3,
                                            BRepGProp_MeshProps::TriangleRule());
      }
    }
    theProps.AddMoments(aG);
  }

  //! The work of one computed-properties run: every face occurrence of the
  //! selection, each in two items (area, volume), mesh containers in ranges
  //! of elements. Each item writes only its own result; the results are
  //! summed in item order after the join, so a run gives the same digits
  //! whatever the threads did.
  class GPropsFunctor
  {
  public:
    GPropsFunctor(const TopoDS_Shape& theShape, const gp_Pnt& theApex) : myApex(theApex)
    {
      for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      {
        myFaces.Append(TopoDS::Face(anExp.Current()));
      }
      for (int aKind = 0; aKind < 2; ++aKind)
      {
        for (int aFace = 0; aFace < myFaces.Length(); ++aFace)
        {
          addItems(aFace, aKind == 1);
        }
      }
    }

    int NbItems() const { return int(myItems.size()); }

    void Run()
    {
      if (myItems.empty())
      {
        return;
      }
      const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
      OSD_ThreadPool::Launcher aLauncher(*aPool, std::min(NbItems(), aPool->NbDefaultThreadsToLaunch()));
      myScratch.assign(size_t(aLauncher.NbThreads()), GPropsScratch());
      myResults.assign(myItems.size(), BRepGProp_MeshProps(BRepGProp_MeshProps::Sinert));
      aLauncher.Perform(0, NbItems(), *this);
    }

    void operator()(int theThread, int theItem) const
    {
      const GPropsItem& anItem = myItems[size_t(theItem)];
      const TopoDS_Face& aFace = myFaces.Value(anItem.Face);
      BRepGProp_MeshProps& aResult = myResults[size_t(theItem)];
      aResult.SetLocation(myApex);
      TopLoc_Location aLoc;
      if (anItem.From >= 0)
      {
        const quorvane::handle<MeshData_Data> aMesh =
          quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(aFace, aLoc));
        integrateElements(*aMesh, aLoc, aFace.Orientation(), myApex, anItem.IsVolume, anItem.From, anItem.To, aResult);
        return;
      }
      if (!BRep_Tool::Surface(aFace, aLoc).IsNull())
      {
        GPropsScratch& aScratch = myScratch[size_t(theThread)];
        aScratch.Face.Load(aFace);
        const bool isNatural = !TopoDS_Iterator(aFace).More();
        if (!isNatural)
        {
          aScratch.Domain.Init(aFace);
        }
        if (anItem.IsVolume)
        {
          aResult.Add(isNatural ? BRepGProp_Vinert(aScratch.Face, myApex)
                                : BRepGProp_Vinert(aScratch.Face, aScratch.Domain, myApex));
        }
        else
        {
          aResult.Add(isNatural ? BRepGProp_Sinert(aScratch.Face, myApex)
                                : BRepGProp_Sinert(aScratch.Face, aScratch.Domain, myApex));
        }
        return;
      }
      const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(aFace, aLoc);
      if (!aTri.IsNull())
      {
        BRepGProp_MeshProps aProps(anItem.IsVolume ? BRepGProp_MeshProps::Vinert : BRepGProp_MeshProps::Sinert);
        aProps.SetLocation(myApex);
        aProps.Perform(aTri, aLoc, aFace.Orientation());
        aResult.Add(aProps);
      }
    }

    //! The sums of the area items (theIsVolume false) or the volume items, in item order, at the origin.
    GProp_GProps Sum(bool theIsVolume) const
    {
      GProp_GProps aSum(gp::Origin());
      for (size_t anItem = 0; anItem < myItems.size(); ++anItem)
      {
        if (myItems[anItem].IsVolume == theIsVolume && myResults[anItem].Mass() != 0.0)
        {
          aSum.Add(myResults[anItem]);
        }
      }
      return aSum;
    }

  private:
    void addItems(int theFace, bool theIsVolume)
    {
      const TopoDS_Face& aFace = myFaces.Value(theFace);
      // INTERNAL and EXTERNAL faces bound no volume
      if (theIsVolume && aFace.Orientation() != TopAbs_FORWARD && aFace.Orientation() != TopAbs_REVERSED)
      {
        return;
      }
      TopLoc_Location aLoc;
      const quorvane::handle<MeshData_Data> aMesh =
        BRep_Tool::Surface(aFace, aLoc).IsNull()
          ? quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(aFace, aLoc))
          : quorvane::handle<MeshData_Data>();
      if (aMesh.IsNull())
      {
        myItems.push_back({theFace, theIsVolume, -1, -1});
        return;
      }
      const int aNbElems = aMesh->myElements.Length();
      for (int aFrom = 0; aFrom < aNbElems; aFrom += THE_ELEMENT_RANGE)
      {
        myItems.push_back({theFace, theIsVolume, aFrom, std::min(aNbElems, aFrom + THE_ELEMENT_RANGE)});
      }
    }

  private:
    NCollection_Vector<TopoDS_Face> myFaces;
    std::vector<GPropsItem> myItems;
    gp_Pnt myApex;
    mutable std::vector<GPropsScratch> myScratch;
    mutable std::vector<BRepGProp_MeshProps> myResults;
  };

  //! The reference point of the integrations: a point of the geometry, so
  //! that the cones of the volume sums stay small.
  gp_Pnt apexOf(const TopoDS_Shape& theShape)
  {
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
      if (!aTri.IsNull() && aTri->NbNodes() > 0)
      {
        return aTri->Node(1).Transformed(aLoc.Transformation());
      }
    }
    TopExp_Explorer aVertices(theShape, TopAbs_VERTEX);
    return aVertices.More() ? BRep_Tool::Pnt(TopoDS::Vertex(aVertices.Current())) : gp::Origin();
  }
}

void CmdShapeProperties::readValidationProperties()
{
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  const QModelIndexList anIndexes = outermostIndexes();
  const bool isOne = anIndexes.size() == 1;
  double anArea = 0.0, aVolume = 0.0;
  for (const QModelIndex& anIndex : anIndexes)
  {
    TopLoc_Location aParentLoc, aLoc;
    TDF_Label aLabel = aDoc.IsNull() ? TDF_Label() : aDoc->FindLabelFromPathId(pathIdOf(anIndex)->String(), aParentLoc, aLoc);
    if (aLabel.IsNull())
    {
      continue;
    }
    TDF_Label aProduct;
    if (XCAFDoc_ShapeTool::IsReference(aLabel) && XCAFDoc_ShapeTool::GetReferredShape(aLabel, aProduct))
    {
      aLabel = aProduct;
    }
    for (TDF_AttributeIterator anAttrs(aLabel); anAttrs.More(); anAttrs.Next())
    {
      const quorvane::handle<TDF_Attribute> anAttr = anAttrs.Value();
      if (const XCAFDoc_Centroid* aCentroid = dynamic_cast<const XCAFDoc_Centroid*>(anAttr.get()))
      {
        if (isOne)
        {
          const gp_Pnt aPnt = aCentroid->Get().Transformed(aLoc.Transformation());
          addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Centroid"), CmdFormat::XYZ(aPnt.X(), aPnt.Y(), aPnt.Z()));
        }
      }
      else if (const XCAFDoc_Area* anAreaAttr = dynamic_cast<const XCAFDoc_Area*>(anAttr.get()))
      {
        anArea += anAreaAttr->Get();
      }
      else if (const XCAFDoc_Volume* aVolumeAttr = dynamic_cast<const XCAFDoc_Volume*>(anAttr.get()))
      {
        aVolume += aVolumeAttr->Get();
      }
    }
  }
  if (anArea > THE_MIN_NORMAL)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Area"), CmdFormat::Area(anArea));
  }
  if (aVolume > THE_MIN_NORMAL)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Volume"), CmdFormat::Volume(aVolume));
  }
  if (myResult.isEmpty())
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "None"), QString());
  }
}

void CmdShapeProperties::calculateActualProperties()
{
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  TopoDS_Compound aCompound;
  BRep_Builder().MakeCompound(aCompound);
  for (const QModelIndex& anIndex : outermostIndexes())
  {
    const TopoDS_Shape aShape = aDoc.IsNull() ? TopoDS_Shape() : aDoc->FindShapeFromPathId(pathIdOf(anIndex)->String());
    if (!aShape.IsNull())
    {
      BRep_Builder().Add(aCompound, aShape);
    }
  }
  GPropsFunctor aWork(aCompound, apexOf(aCompound));
  aWork.Run();
  const GProp_GProps anAreaProps = aWork.Sum(false);
  const GProp_GProps aVolumeProps = aWork.Sum(true);
  const double anArea = anAreaProps.Mass(), aVolume = aVolumeProps.Mass();
  if (aVolume > THE_MIN_NORMAL)
  {
    const gp_Pnt aCentre = aVolumeProps.CentreOfMass();
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Centroid"), CmdFormat::XYZ(aCentre.X(), aCentre.Y(), aCentre.Z()));
  }
  if (anArea > THE_MIN_NORMAL)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Area"), CmdFormat::Area(anArea));
  }
  if (aVolume > THE_MIN_NORMAL)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Volume"), CmdFormat::Volume(aVolume));
  }
}
