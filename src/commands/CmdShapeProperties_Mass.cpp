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

  //! One work item: the area or the volume of a face, or both for a range of
  //! the elements of a mesh container (one pass over its arrays).
  struct GPropsItem
  {
    int Face;
    bool IsVolume; //!< of a whole face: the volume, else the area
    int From;      //!< first element of a mesh container's range; -1 for a whole face
    int To;        //!< past the last element of the range
  };

  //! Scratch objects of one thread, made once per run.
  struct GPropsScratch
  {
    BRepGProp_Face Face;
    BRepGProp_Domain Domain;
  };

  //! The area and the volume sums of one triangle (a, b, c), the apex at the
  //! origin of the given coordinates, in closed form: exact for a flat
  //! triangle and its cone, as the kernel's three-point rule is. The section
  //! shows no moments of inertia: the second moments are not summed.
  void addTriangle(const gp_XYZ& theApex, const gp_XYZ& a, const gp_XYZ& b, const gp_XYZ& c, Standard_Real theArea[10],
                   Standard_Real* theVolume)
  {
    const gp_XYZ aNormal = (b - a) ^ (c - a);
    const double anArea = 0.5 * aNormal.Modulus();
    theArea[0] += anArea;
    const gp_XYZ aCentre = (a + b + c) / 3.0;
    theArea[1] += anArea * (aCentre.X() + theApex.X());
    theArea[2] += anArea * (aCentre.Y() + theApex.Y());
    theArea[3] += anArea * (aCentre.Z() + theApex.Z());
    if (theVolume == nullptr)
    {
      return;
    }
    // the cone from the apex: a tetrahedron with a corner at the origin
    const double aVolume = a.Dot(b ^ c) / 6.0;
    const gp_XYZ aTetraCentre = (a + b + c) / 4.0;
    theVolume[0] += aVolume;
    theVolume[1] += aVolume * (aTetraCentre.X() + theApex.X());
    theVolume[2] += aVolume * (aTetraCentre.Y() + theApex.Y());
    theVolume[3] += aVolume * (aTetraCentre.Z() + theApex.Z());
  }

  //! The area and (theVolume not null) volume sums of a range of a mesh
  //! container's elements about the apex: a REVERSED face or a mirroring
  //! placement reverses the winding (both cancel). Quadrangles are split
  //! along their first diagonal.
  void integrateElements(const MeshData_Data& theMesh, const TopLoc_Location& theLoc, TopAbs_Orientation theOrient,
                         const gp_Pnt& theApex, int theFrom, int theTo, BRepGProp_MeshProps& theArea,
                         BRepGProp_MeshProps* theVolume)
  {
    const gp_Trsf aTrsf = theLoc.Transformation();
    const bool isIdentity = aTrsf.Form() == gp_Identity;
    const bool isReversed = (theOrient == TopAbs_REVERSED) != BRepGProp_MeshProps::IsMirrored(aTrsf);
    const int aNbNodes = theMesh.myPositions.Length();
    const gp_XYZ anApex = theApex.XYZ();
    // node positions about the apex
    const auto aNode = [&](int theIndex) {
      const NCollection_Vec3<float>& aPos = theMesh.myPositions.Value(theIndex);
      gp_XYZ aPnt(double(aPos.x()), double(aPos.y()), double(aPos.z()));
      if (!isIdentity)
      {
        aTrsf.Transforms(aPnt);
      }
      return aPnt - anApex;
    };
    const auto isNode = [aNbNodes](int theIndex) { return theIndex >= 0 && theIndex < aNbNodes; };
    Standard_Real anArea[10] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    Standard_Real aVolume[10] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    Standard_Real* aVolumeSums = theVolume != nullptr ? aVolume : nullptr;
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
      const gp_XYZ aPa = aNode(anElem[0]), aPc = aNode(anElem[2]);
      addTriangle(anApex, aPa, aNode(anElem[1]), aPc, anArea, aVolumeSums);
      if (isQuad)
      {
        addTriangle(anApex, aPa, aPc, aNode(anElem[3]), anArea, aVolumeSums);
      }
    }
    theArea.AddMoments(anArea);
    if (theVolume != nullptr)
    {
      theVolume->AddMoments(aVolume);
    }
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
      myAreas.assign(myItems.size(), BRepGProp_MeshProps(BRepGProp_MeshProps::Sinert));
      myVolumes.assign(myItems.size(), BRepGProp_MeshProps(BRepGProp_MeshProps::Vinert));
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
      aLauncher.Perform(0, NbItems(), *this);
    }

    void operator()(int theThread, int theItem) const
    {
      const GPropsItem& anItem = myItems[size_t(theItem)];
      const TopoDS_Face& aFace = myFaces.Value(anItem.Face);
      BRepGProp_MeshProps& aResult = anItem.IsVolume ? myVolumes[size_t(theItem)] : myAreas[size_t(theItem)];
      myAreas[size_t(theItem)].SetLocation(myApex);
      myVolumes[size_t(theItem)].SetLocation(myApex);
      TopLoc_Location aLoc;
      if (anItem.From >= 0)
      {
        const quorvane::handle<MeshData_Data> aMesh =
          quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(aFace, aLoc));
        integrateElements(*aMesh, aLoc, aFace.Orientation(), myApex, anItem.From, anItem.To, myAreas[size_t(theItem)],
                          boundsVolume(aFace) ? &myVolumes[size_t(theItem)] : nullptr);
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

    //! The area (theIsVolume false) or volume sums of the items, in item order, at the origin.
    GProp_GProps Sum(bool theIsVolume) const
    {
      const std::vector<BRepGProp_MeshProps>& aResults = theIsVolume ? myVolumes : myAreas;
      GProp_GProps aSum(gp::Origin());
      for (const BRepGProp_MeshProps& aResult : aResults)
      {
        if (aResult.Mass() != 0.0)
        {
          aSum.Add(aResult);
        }
      }
      return aSum;
    }

  private:
    //! INTERNAL and EXTERNAL faces bound no volume.
    static bool boundsVolume(const TopoDS_Face& theFace)
    {
      return theFace.Orientation() == TopAbs_FORWARD || theFace.Orientation() == TopAbs_REVERSED;
    }

    void addItems(int theFace, bool theIsVolume)
    {
      const TopoDS_Face& aFace = myFaces.Value(theFace);
      if (theIsVolume && !boundsVolume(aFace))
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
      if (theIsVolume)
      {
        return; // its ranges make both sums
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
    mutable std::vector<BRepGProp_MeshProps> myAreas;
    mutable std::vector<BRepGProp_MeshProps> myVolumes;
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
