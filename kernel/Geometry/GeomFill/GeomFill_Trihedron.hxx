#ifndef GeomFill_Trihedron_HeaderFile
#define GeomFill_Trihedron_HeaderFile

//! How a pipe's section is carried along its path.
enum GeomFill_Trihedron : int
{
  //! The section turns with the path's tangent without twisting about it
  //! (the rotation-minimising frame).
  GeomFill_IsCorrectedFrenet = 0,
  //! The section keeps its orientation: it is only moved along the path.
  GeomFill_IsFixed = 1,
  //! The section turns with the path's tangent, normal and binormal.
  GeomFill_IsFrenet = 2
};

#endif
