#ifndef JtData_Metrics_HeaderFile
#define JtData_Metrics_HeaderFile

#include "JtData_ElementData.h"

#include <Standard_Handle.hxx>

class JtNode_Partition;
class JtNode_Shape_Base;

//! Element statistics of shapes and partitions: bounding box, area and the
//! vertex, node and polygon count ranges, from the shape LOD elements.
class JtData_Metrics
{
public:
  //! Of a partition: its shapes' statistics folded together, each shape once.
  static void Compute(const quorvane::handle<JtNode_Partition>& thePartition, JtData_ElementData& theData);
  //! Of a shape: from its loaded vertex shape LOD elements; only triangles
  //! whose three indices name coordinates count.
  static void Compute(const quorvane::handle<JtNode_Shape_Base>& theShape, JtData_ElementData& theData);
  static void resetMetrics(JtData_ElementData& theData);
};

#endif
