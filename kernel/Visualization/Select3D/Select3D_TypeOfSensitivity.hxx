#ifndef Select3D_TypeOfSensitivity_HeaderFile
#define Select3D_TypeOfSensitivity_HeaderFile

//! Which part of a closed sensitive (triangle, polygon, box, circle) picks:
//! its whole area, or only its outline.
enum Select3D_TypeOfSensitivity : int
{
  Select3D_TOS_INTERIOR = 0,
  Select3D_TOS_BOUNDARY = 1
};

#endif
