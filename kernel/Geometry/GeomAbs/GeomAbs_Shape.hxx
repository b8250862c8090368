#ifndef GeomAbs_Shape_HeaderFile
#define GeomAbs_Shape_HeaderFile

//! Continuity classes of curves and surfaces, from the weakest (C0) to the
//! strongest (CN); geometric continuities G1 and G2 rank between the
//! parametric ones.
enum GeomAbs_Shape : int
{
  GeomAbs_C0 = 0,
  GeomAbs_G1,
  GeomAbs_C1,
  GeomAbs_G2,
  GeomAbs_C2,
  GeomAbs_C3,
  GeomAbs_CN
};

#endif
