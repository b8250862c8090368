#include "JtData_Metrics.h"

#include "JtData_DeferredObject.h"
#include "JtData_ElementExplorer.h"
#include "JtElement_Base.h"
#include "JtNode_Base.h"

#include <Bnd_Box.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
  //! Enters every object once; walks loaded payloads and instanced objects.
  class MetricsVisitor : public JtData_ElementExplorer::IVisitor
  {
  public:
    explicit MetricsVisitor(JtData_ElementData& theData) : myData(theData) {}

    bool VisitObject(const quorvane::handle<JtData_Object>& theObject) override
    {
      return myVisited.insert(theObject.get()).second;
    }
    bool VisitLateLoaded(const quorvane::handle<JtProperty_LateLoaded>& theItem) override { return !theItem.IsNull(); }
    bool VisitPartition(const quorvane::handle<JtNode_Partition>& theItem) override { return !theItem.IsNull(); }
    bool VisitInstance(const quorvane::handle<JtNode_Instance>& theItem) override { return !theItem.IsNull(); }
    bool VisitPMIManager(const quorvane::handle<JtElement_MetaData_PMIManager>& theItem) override
    {
      return !theItem.IsNull();
    }
    bool VisitXTBRep(const quorvane::handle<JtElement_XTBRep>& theItem) override { return !theItem.IsNull(); }
    bool VisitDeferredObject(const quorvane::handle<JtData_DeferredObject>& theItem) override
    {
      return !theItem.IsNull();
    }

    //! Stores the box, when something reached it, as floats.
    void Finish()
    {
      if (myBox.IsVoid())
        return;
      double aMin[3], aMax[3];
      myBox.Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
      for (int k = 0; k < 3; ++k)
      {
        myData.Box[k] = static_cast<float>(aMin[k]);
        myData.Box[k + 3] = static_cast<float>(aMax[k]);
      }
    }

  protected:
    std::set<const JtData_Object*> myVisited;
    Bnd_Box myBox;
    JtData_ElementData& myData;
  };

  class ShapeVisitor : public MetricsVisitor
  {
  public:
    using MetricsVisitor::MetricsVisitor;

    bool VisitShape(const quorvane::handle<JtNode_Shape_Base>& theShape) override { return !theShape.IsNull(); }

    void VisitVertexShapeLOD(const quorvane::handle<JtElement_ShapeLOD_Vertex>& theLOD) override
    {
      if (theLOD.IsNull())
        return;
      const JtData_Array<int, int>& anIndices = theLOD->Indices();
      const JtElement_ShapeLOD_Vertex::Tuples& aCoords = theLOD->Coords();
      float aSum = 0.0f;
      int aTriangles = 0;
      for (int t = 0; t + 2 < anIndices.Count(); t += 3)
      {
        gp_XYZ aCorners[3];
        bool isInside = true;
        for (int c = 0; c < 3; ++c)
        {
          const int anIndex = anIndices[t + c];
          if (anIndex < 0 || anIndex >= aCoords.Count())
          {
            isInside = false;
            break;
          }
          aCorners[c].SetCoord(aCoords[anIndex][0], aCoords[anIndex][1], aCoords[anIndex][2]);
        }
        ++aTriangles;
        if (!isInside)
          continue;
        for (const gp_XYZ& aCorner : aCorners)
          myBox.Add(gp_Pnt(aCorner));
        aSum += static_cast<float>(((aCorners[1] - aCorners[0]) ^ (aCorners[2] - aCorners[0])).Modulus());
      }
      myData.Area += 0.5f * aSum;
      myData.NodeCount[0] = myData.NodeCount[1] = 1;
      myData.VertexCount[0] = myData.VertexCount[1] = aCoords.Count();
      myData.PolygonCount[0] = myData.PolygonCount[1] = aTriangles;
    }
  };

  class PartitionVisitor : public MetricsVisitor
  {
  public:
    using MetricsVisitor::MetricsVisitor;

    void VisitVertexShapeLOD(const quorvane::handle<JtElement_ShapeLOD_Vertex>&) override {}

    //! A shape is offered from its parent's list and again as the first
    //! item of its own: it is folded in once.
    bool VisitShape(const quorvane::handle<JtNode_Shape_Base>& theShape) override
    {
      if (theShape.IsNull())
        return false;
      if (!myFolded.insert(theShape.get()).second)
        return true;
      const JtData_ElementData& aShape = theShape->ElementData();
      myData.Area += aShape.Area;
      myData.NodeCount[0] = 1;
      myData.NodeCount[1] += aShape.NodeCount[1];
      foldRange(myData.VertexCount, aShape.VertexCount);
      foldRange(myData.PolygonCount, aShape.PolygonCount);
      myBox.Add(gp_Pnt(aShape.Box[0], aShape.Box[1], aShape.Box[2]));
      myBox.Add(gp_Pnt(aShape.Box[3], aShape.Box[4], aShape.Box[5]));
      return true;
    }

  private:
    static void foldRange(int* theRange, const int* theShape)
    {
      if (theRange[0] == 0 || theShape[0] < theRange[0])
        theRange[0] = theShape[0];
      if (theRange[1] == 0 || theShape[1] > theRange[1])
        theRange[1] = theShape[1];
    }

    std::set<const JtData_Object*> myFolded;
  };
}

void JtData_Metrics::resetMetrics(JtData_ElementData& theData)
{
  theData = JtData_ElementData();
  theData.Area = 0.0f;
}

void JtData_Metrics::Compute(const quorvane::handle<JtNode_Partition>& thePartition, JtData_ElementData& theData)
{
  resetMetrics(theData);
  PartitionVisitor aVisitor(theData);
  JtData_ElementExplorer(thePartition).Accept(aVisitor);
  aVisitor.Finish();
}

void JtData_Metrics::Compute(const quorvane::handle<JtNode_Shape_Base>& theShape, JtData_ElementData& theData)
{
  resetMetrics(theData);
  ShapeVisitor aVisitor(theData);
  JtData_ElementExplorer(theShape).Accept(aVisitor);
  aVisitor.Finish();
  theData.Area = std::max(theData.Area, 0.0f);
}
