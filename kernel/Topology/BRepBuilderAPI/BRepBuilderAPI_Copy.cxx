#include <BRepBuilderAPI_Copy.hxx>

#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <NCollection_DataMap.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>

namespace
{
  //! Copies entities once each (by their TShape), with their locations and
  //! orientations, geometry copied or shared, meshes copied or dropped.
  class Copier
  {
  public:
    Copier(const Standard_Boolean theCopyGeom, const Standard_Boolean theCopyMesh)
    : myCopyGeom(theCopyGeom), myCopyMesh(theCopyMesh)
    {
    }

    //! The copy of theS, located and oriented as theS.
    TopoDS_Shape Copy(const TopoDS_Shape& theS)
    {
      const TopoDS_TShape* aKey = theS.TShape().get();
      if (!myShapes.IsBound(aKey))
      {
        const TopoDS_Shape aNew = copyTShape(theS.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD));
        myShapes.Bind(aKey, aNew);
      }
      return myShapes.Find(aKey).Located(theS.Location()).Oriented(theS.Orientation());
    }

  private:
    template <class T>
    quorvane::handle<T> geometry(const quorvane::handle<T>& theGeom)
    {
      if (theGeom.IsNull() || !myCopyGeom)
        return theGeom;
      if (const quorvane::handle<Standard_Transient>* aDone = myGeometry.Seek(theGeom.get()))
        return quorvane::handle<T>::DownCast(*aDone);
      const quorvane::handle<T> aCopy = quorvane::handle<T>::DownCast(theGeom->Copy());
      myGeometry.Bind(theGeom.get(), aCopy);
      return aCopy;
    }

    template <class T>
    quorvane::handle<T> mesh(const quorvane::handle<T>& theMesh)
    {
      if (theMesh.IsNull())
        return theMesh;
      if (const quorvane::handle<Standard_Transient>* aDone = myMeshes.Seek(theMesh.get()))
        return quorvane::handle<T>::DownCast(*aDone);
      const quorvane::handle<T> aCopy = theMesh->Copy();
      myMeshes.Bind(theMesh.get(), aCopy);
      return aCopy;
    }

    TopoDS_Shape copyTShape(const TopoDS_Shape& theS)
    {
      TopoDS_Shape aNew = theS.EmptyCopied();
      if (BRep_TFace* aFace = dynamic_cast<BRep_TFace*>(aNew.TShape().get()))
      {
        aFace->Surface(geometry(aFace->Surface()));
        // A face without surface keeps its mesh: it is all the face has.
        if (myCopyMesh || aFace->Surface().IsNull())
          aFace->Triangulation(mesh(aFace->Triangulation()));
        else
          aFace->Triangulation(nullptr);
      }
      else if (BRep_TEdge* anEdge = dynamic_cast<BRep_TEdge*>(aNew.TShape().get()))
      {
        anEdge->Curve3D(geometry(anEdge->Curve3D()), anEdge->Curve3DLocation());
        for (BRep_TEdge::CurveOnSurface& aRep : anEdge->ChangeCurvesOnSurface())
        {
          aRep.PCurve = geometry(aRep.PCurve);
          aRep.PCurve2 = geometry(aRep.PCurve2);
          aRep.Surface = geometry(aRep.Surface);
        }
        const Standard_Boolean isMeshOnly = anEdge->Curve3D().IsNull() && anEdge->CurvesOnSurface().IsEmpty();
        if (myCopyMesh || isMeshOnly)
          anEdge->Polygon3D(mesh(anEdge->Polygon3D()), anEdge->Polygon3DLocation());
        else
          anEdge->Polygon3D(nullptr, TopLoc_Location());
        NCollection_List<BRep_TEdge::PolygonOnTriangulation>& aPolygons = anEdge->ChangePolygonsOnTriangulation();
        for (NCollection_List<BRep_TEdge::PolygonOnTriangulation>::Iterator anIter(aPolygons); anIter.More();)
        {
          BRep_TEdge::PolygonOnTriangulation& aRep = anIter.ChangeValue();
          // The polygons follow their triangulation: copied with it, or dropped.
          const quorvane::handle<Standard_Transient>* aTri = myMeshes.Seek(aRep.Triangulation.get());
          if (aTri == nullptr && myCopyMesh)
          {
            mesh(aRep.Triangulation);
            aTri = myMeshes.Seek(aRep.Triangulation.get());
          }
          if (aTri == nullptr)
          {
            aPolygons.Remove(anIter);
            continue;
          }
          aRep.Triangulation = quorvane::handle<Poly_Triangulation>::DownCast(*aTri);
          aRep.Polygon = mesh(aRep.Polygon);
          aRep.Polygon2 = mesh(aRep.Polygon2);
          anIter.Next();
        }
      }
      const TopoDS_TShape& anOld = *theS.TShape();
      TopoDS_TShape& aCopy = *aNew.TShape();
      aCopy.Closed(anOld.Closed());
      aCopy.Orientable(anOld.Orientable());
      aCopy.Infinite(anOld.Infinite());
      aCopy.Convex(anOld.Convex());
      const TopoDS_Builder aBuilder;
      for (TopoDS_Iterator anIter(theS, Standard_False, Standard_False); anIter.More(); anIter.Next())
        aBuilder.Add(aNew, Copy(anIter.Value()));
      return aNew;
    }

    Standard_Boolean myCopyGeom;
    Standard_Boolean myCopyMesh;
    NCollection_DataMap<const TopoDS_TShape*, TopoDS_Shape> myShapes;
    NCollection_DataMap<const Standard_Transient*, quorvane::handle<Standard_Transient>> myGeometry;
    NCollection_DataMap<const Standard_Transient*, quorvane::handle<Standard_Transient>> myMeshes;
  };
}

BRepBuilderAPI_Copy::BRepBuilderAPI_Copy() {}

BRepBuilderAPI_Copy::BRepBuilderAPI_Copy(const TopoDS_Shape& theS, const Standard_Boolean theCopyGeom,
                                         const Standard_Boolean theCopyMesh)
{
  Perform(theS, theCopyGeom, theCopyMesh);
}

void BRepBuilderAPI_Copy::Perform(const TopoDS_Shape& theS, const Standard_Boolean theCopyGeom,
                                  const Standard_Boolean theCopyMesh)
{
  start(theS);
  if (theS.IsNull())
    return;
  Copier aCopier(theCopyGeom, theCopyMesh);
  myShape = aCopier.Copy(theS);
  bindSubShapes(theS, [&](const TopoDS_Shape& theSub) { return aCopier.Copy(theSub); });
  myDone = Standard_True;
}
