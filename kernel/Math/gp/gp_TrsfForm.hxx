#ifndef gp_TrsfForm_HeaderFile
#define gp_TrsfForm_HeaderFile

//! The kind of a transformation, from the most to the least particular.
enum gp_TrsfForm : int
{
  gp_Identity,
  gp_Rotation,
  gp_Translation,
  gp_PntMirror,
  gp_Ax1Mirror,
  gp_Ax2Mirror,
  gp_Scale,
  gp_CompoundTrsf,
  gp_Other
};

#endif
