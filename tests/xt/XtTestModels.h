#ifndef XtTestModels_HeaderFile
#define XtTestModels_HeaderFile

#include <XtData_Model.h>
#include <XtGeom_BCurve.h>
#include <XtGeom_BSplineVertices.h>
#include <XtGeom_KnotMult.h>
#include <XtGeom_KnotSet.h>
#include <XtGeom_Line.h>
#include <XtGeom_NurbsCurve.h>
#include <XtGeom_SPCurve.h>
#include <XtGeom_Plane.h>
#include <XtGeom_Point.h>
#include <XtTopoDS_Edge.h>
#include <XtTopoDS_Face.h>
#include <XtTopoDS_Fin.h>
#include <XtTopoDS_Loop.h>
#include <XtTopoDS_Vertex.h>

#include <Interface_EntityIterator.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp_XY.hxx>

#include <unordered_set>
#include <vector>

//! Small XT entity graphs built in memory.
namespace XtTestModels
{
  inline quorvane::handle<TColStd_HArray1OfReal> Reals(const std::vector<double>& theValues)
  {
    quorvane::handle<TColStd_HArray1OfReal> anArray = new TColStd_HArray1OfReal(1, int(theValues.size()));
    for (size_t i = 0; i < theValues.size(); ++i)
      anArray->SetValue(int(i) + 1, theValues[i]);
    return anArray;
  }

  inline quorvane::handle<XtGeom_NurbsCurve> Nurbs(const int theDegree, const int theNbVertices, const int theDim,
                                            const std::vector<double>& theVertices, const std::vector<double>& theKnots,
                                            const std::vector<int>& theMults, const int theNbKnots)
  {
    quorvane::handle<XtGeom_NurbsCurve> aNurbs = new XtGeom_NurbsCurve();
    aNurbs->degree = theDegree;
    aNurbs->n_vertices = theNbVertices;
    aNurbs->vertex_dim = theDim;
    aNurbs->n_knots = theNbKnots;
    quorvane::handle<XtGeom_BSplineVertices> aVertices = new XtGeom_BSplineVertices();
    aVertices->vertices = Reals(theVertices);
    aNurbs->bspline_vertices = aVertices;
    quorvane::handle<XtGeom_KnotSet> aKnots = new XtGeom_KnotSet();
    aKnots->knots = Reals(theKnots);
    aNurbs->knots = aKnots;
    quorvane::handle<XtGeom_KnotMult> aMults = new XtGeom_KnotMult();
    aMults->mult = new TColStd_HArray1OfInteger(1, int(theMults.size()));
    for (size_t i = 0; i < theMults.size(); ++i)
      aMults->mult->SetValue(int(i) + 1, theMults[i]);
    aNurbs->knot_mult = aMults;
    return aNurbs;
  }

  //! An SP-curve on theSurface: the straight 2D segment from theFrom to theTo.
  inline quorvane::handle<XtGeom_SPCurve> Segment(const quorvane::handle<XtData_Object>& theSurface, const gp_XY& theFrom,
                                                  const gp_XY& theTo, const int theDegree = 1)
  {
    quorvane::handle<XtGeom_BCurve> aBCurve = new XtGeom_BCurve();
    aBCurve->nurbs = Nurbs(theDegree, 2, 2, { theFrom.X(), theFrom.Y(), theTo.X(), theTo.Y() }, { 0, 1 }, { 2, 2 }, 2);
    quorvane::handle<XtGeom_SPCurve> aCurve = new XtGeom_SPCurve();
    aCurve->surface = theSurface;
    aCurve->b_curve = aBCurve;
    return aCurve;
  }

  //! A square face of side 0.01 on the plane z = 0: four line edges, each
  //! with its fin in the face's loop and a partner fin outside it.
  struct SquareFace
  {
    quorvane::handle<XtTopoDS_Face> Face = new XtTopoDS_Face();
    quorvane::handle<XtTopoDS_Loop> Loop = new XtTopoDS_Loop();
    std::vector<quorvane::handle<XtTopoDS_Vertex>> Vertices;
    std::vector<quorvane::handle<XtTopoDS_Edge>> Edges;
    std::vector<quorvane::handle<XtTopoDS_Fin>> Fins, Partners;

    //! The face's entities point at one another: their references are
    //! dropped so that the face goes with the test.
    ~SquareFace()
    {
      for (const auto& aFin : Fins)
        aFin->ClearPointers();
      for (const auto& aPartner : Partners)
        aPartner->ClearPointers();
      for (const auto& anEdge : Edges)
        anEdge->ClearPointers();
      Loop->ClearPointers();
      Face->ClearPointers();
    }

    SquareFace()
    {
      const gp_XYZ aCorners[4] = { gp_XYZ(0, 0, 0), gp_XYZ(0.01, 0, 0), gp_XYZ(0.01, 0.01, 0), gp_XYZ(0, 0.01, 0) };
      for (const gp_XYZ& aCorner : aCorners)
      {
        quorvane::handle<XtGeom_Point> aPoint = new XtGeom_Point();
        aPoint->pvec = aCorner;
        quorvane::handle<XtTopoDS_Vertex> aVertex = new XtTopoDS_Vertex();
        aVertex->point = aPoint;
        Vertices.push_back(aVertex);
      }
      for (int i = 0; i < 4; ++i)
      {
        quorvane::handle<XtGeom_Line> aLine = new XtGeom_Line();
        aLine->pvec = aCorners[i];
        aLine->direction = aCorners[(i + 1) % 4] - aCorners[i];
        quorvane::handle<XtTopoDS_Edge> anEdge = new XtTopoDS_Edge();
        anEdge->curve = aLine;
        Edges.push_back(anEdge);
        quorvane::handle<XtTopoDS_Fin> aFin = new XtTopoDS_Fin();
        quorvane::handle<XtTopoDS_Fin> aPartner = new XtTopoDS_Fin();
        aFin->edge = anEdge;
        aFin->loop = Loop;
        aFin->vertex = Vertices[(i + 1) % 4];
        aFin->other = aPartner;
        aPartner->edge = anEdge;
        aPartner->sense = '-';
        aPartner->vertex = Vertices[i];
        aPartner->other = aFin;
        anEdge->halfedge = aFin;
        Fins.push_back(aFin);
        Partners.push_back(aPartner);
      }
      for (int i = 0; i < 4; ++i)
        Fins[i]->forward = Fins[(i + 1) % 4];
      quorvane::handle<XtGeom_Plane> aPlane = new XtGeom_Plane();
      aPlane->normal = gp_XYZ(0, 0, 1);
      aPlane->x_axis = gp_XYZ(1, 0, 0);
      Loop->halfedge = Fins[0];
      Loop->face = Face;
      Face->loop = Loop;
      Face->surface = aPlane;
    }
  };

  //! Adds theRoot and every entity it shares, directly or not, to theModel.
  inline void AddWithShared(const quorvane::handle<XtData_Model>& theModel, const quorvane::handle<XtData_Object>& theRoot)
  {
    std::vector<quorvane::handle<XtData_Object>> aStack = { theRoot };
    std::unordered_set<const Standard_Transient*> aMet = { theRoot.get() };
    int anIndex = 1;
    while (!aStack.empty())
    {
      const quorvane::handle<XtData_Object> anEntity = aStack.back();
      aStack.pop_back();
      theModel->Add(anEntity, anIndex++);
      Interface_EntityIterator aShared;
      anEntity->OwnShared(aShared);
      for (aShared.Start(); aShared.More(); aShared.Next())
      {
        const quorvane::handle<XtData_Object> anOther = quorvane::handle<XtData_Object>::DownCast(aShared.Value());
        if (!anOther.IsNull() && aMet.insert(anOther.get()).second)
          aStack.push_back(anOther);
      }
    }
  }
}

#endif
