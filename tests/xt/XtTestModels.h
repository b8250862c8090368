#ifndef XtTestModels_HeaderFile
#define XtTestModels_HeaderFile

#include <XtData_Model.h>
#include <XtGeom_Line.h>
#include <XtGeom_Plane.h>
#include <XtGeom_Point.h>
#include <XtTopoDS_Edge.h>
#include <XtTopoDS_Face.h>
#include <XtTopoDS_Fin.h>
#include <XtTopoDS_Loop.h>
#include <XtTopoDS_Vertex.h>

#include <Interface_EntityIterator.hxx>

#include <unordered_set>
#include <vector>

//! Small XT entity graphs built in memory.
namespace XtTestModels
{
  //! A square face of side 0.01 on the plane z = 0: four line edges, each
  //! with its fin in the face's loop and a partner fin outside it.
  struct SquareFace
  {
    quorvane::handle<XtTopoDS_Face> Face = new XtTopoDS_Face();
    quorvane::handle<XtTopoDS_Loop> Loop = new XtTopoDS_Loop();
    std::vector<quorvane::handle<XtTopoDS_Vertex>> Vertices;
    std::vector<quorvane::handle<XtTopoDS_Edge>> Edges;
    std::vector<quorvane::handle<XtTopoDS_Fin>> Fins, Partners;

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
