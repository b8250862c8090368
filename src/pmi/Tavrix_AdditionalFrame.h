#ifndef Tavrix_AdditionalFrame_HeaderFile
#define Tavrix_AdditionalFrame_HeaderFile

#include <Tavrix_TypeOfTolerance.h>

//! A small extra frame of a label cell, drawn by the tolerance label: its
//! decoration, a symbol whose glyph is written in it, and a letter written
//! in it when not zero.
struct Tavrix_AdditionalFrame
{
  int myKind = 0;
  Tavrix_TypeOfTolerance mySymbol = Tavrix_TOT_None;
  char myLetter = 0;
};

#endif
