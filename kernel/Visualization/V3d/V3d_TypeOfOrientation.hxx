#ifndef V3d_TypeOfOrientation_HeaderFile
#define V3d_TypeOfOrientation_HeaderFile

//! Directions a view can look from, named by the side of the scene the eye
//! is on: V3d_Xpos looks from +X towards the origin. The numbering is kept
//! by applications.
enum V3d_TypeOfOrientation : int
{
  V3d_Xpos = 0,
  V3d_Ypos = 1,
  V3d_Zpos = 2,
  V3d_Xneg = 3,
  V3d_Yneg = 4,
  V3d_Zneg = 5,
  V3d_XposYpos = 6,
  V3d_XposZpos = 7,
  V3d_YposZpos = 8,
  V3d_XnegYneg = 9,
  V3d_XnegYpos = 10,
  V3d_XnegZneg = 11,
  V3d_XnegZpos = 12,
  V3d_YnegZneg = 13,
  V3d_YnegZpos = 14,
  V3d_XposYneg = 15,
  V3d_XposZneg = 16,
  V3d_YposZneg = 17,
  V3d_XposYposZpos = 18,
  V3d_XposYnegZpos = 19,
  V3d_XposYposZneg = 20,
  V3d_XnegYposZpos = 21,
  V3d_XposYnegZneg = 22,
  V3d_XnegYposZneg = 23,
  V3d_XnegYnegZpos = 24,
  V3d_XnegYnegZneg = 25,

  V3d_TypeOfOrientation_Zup_AxoLeft   = V3d_XnegYnegZpos,
  V3d_TypeOfOrientation_Zup_AxoRight  = V3d_XposYnegZpos,
  V3d_TypeOfOrientation_Zup_Front     = V3d_Yneg,
  V3d_TypeOfOrientation_Zup_Back      = V3d_Ypos,
  V3d_TypeOfOrientation_Zup_Top       = V3d_Zpos,
  V3d_TypeOfOrientation_Zup_Bottom    = V3d_Zneg,
  V3d_TypeOfOrientation_Zup_Left      = V3d_Xneg,
  V3d_TypeOfOrientation_Zup_Right     = V3d_Xpos
};

#endif
