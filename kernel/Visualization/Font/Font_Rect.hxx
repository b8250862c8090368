#ifndef Font_Rect_HeaderFile
#define Font_Rect_HeaderFile

#include <Graphic3d_Vec2.hxx>

//! A rectangle of text in pixels, y up: Bottom <= Top, Left <= Right.
struct Font_Rect
{
  float Left;
  float Right;
  float Top;
  float Bottom;

  Font_Rect() : Left(0.0f), Right(0.0f), Top(0.0f), Bottom(0.0f) {}

  float Width() const { return Right - Left; }
  float Height() const { return Top - Bottom; }

  Graphic3d_Vec2 TopLeft() const { return Graphic3d_Vec2(Left, Top); }
  Graphic3d_Vec2 TopRight() const { return Graphic3d_Vec2(Right, Top); }
  Graphic3d_Vec2 BottomLeft() const { return Graphic3d_Vec2(Left, Bottom); }
  Graphic3d_Vec2 BottomRight() const { return Graphic3d_Vec2(Right, Bottom); }
};

#endif
