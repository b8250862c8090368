#ifndef Prs3d_Presentation_HeaderFile
#define Prs3d_Presentation_HeaderFile

#include <Graphic3d_Structure.hxx>

//! Presentations are built into structures.
typedef Graphic3d_Structure Prs3d_Presentation;

#endif
