#ifndef IMeshData_Wire_HeaderFile
#define IMeshData_Wire_HeaderFile

#include <Standard_TypeDef.hxx>
#include <TopAbs_Orientation.hxx>

#include <vector>

//! One wire of a face as the mesher walks it: its edge uses in order, so
//! that each use's end meets the next use's start (within the vertex
//! tolerance). INTERNAL edges of a face form wires of their own, flagged
//! IsInternal; they become fixed links, never frontier.
struct IMeshData_Wire
{
  IMeshData_Wire()
  : IsInternal(Standard_False)
  {
  }

  std::vector<Standard_Integer>   Edges;        //!< 0-based indices in IMeshData_Model::Edges
  std::vector<TopAbs_Orientation> Orientations; //!< orientation of each use in the forward face
  Standard_Boolean                IsInternal;

  Standard_Integer NbEdges() const { return Standard_Integer(Edges.size()); }
};

#endif
