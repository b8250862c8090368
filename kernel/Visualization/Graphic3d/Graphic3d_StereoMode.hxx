#ifndef Graphic3d_StereoMode_HeaderFile
#define Graphic3d_StereoMode_HeaderFile

//! Output of stereo pairs.
enum Graphic3d_StereoMode : int
{
  Graphic3d_StereoMode_QuadBuffer = 0,
  Graphic3d_StereoMode_Anaglyph,
  Graphic3d_StereoMode_RowInterlaced,
  Graphic3d_StereoMode_ColumnInterlaced,
  Graphic3d_StereoMode_ChessBoard,
  Graphic3d_StereoMode_SideBySide,
  Graphic3d_StereoMode_OverUnder,
  Graphic3d_StereoMode_SoftPageFlip,
  Graphic3d_StereoMode_OpenVR
};

#endif
