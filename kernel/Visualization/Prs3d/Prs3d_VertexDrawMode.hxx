#ifndef Prs3d_VertexDrawMode_HeaderFile
#define Prs3d_VertexDrawMode_HeaderFile

//! Which vertices of a shape are drawn in wireframe.
enum Prs3d_VertexDrawMode : int
{
  Prs3d_VDM_Isolated = 0, //!< only the vertices that belong to no edge
  Prs3d_VDM_All,          //!< every vertex
  Prs3d_VDM_Inherited     //!< the mode of the linked drawer
};

#endif
