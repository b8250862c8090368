#ifndef GeomFill_Trihedron_HeaderFile
#define GeomFill_Trihedron_HeaderFile

//! How a pipe's section is carried along its path.
enum GeomFill_Trihedron : int
{
  //! The section turns with the path's tangent, without twist (not built:
  //! a pipe asked for it is not done).
  GeomFill_IsCorrectedFrenet = 0,
  //! The section keeps its orientation: it is only moved along the path.
  GeomFill_IsFixed = 1
};

#endif
