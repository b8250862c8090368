#ifndef AIS_MouseGesture_HeaderFile
#define AIS_MouseGesture_HeaderFile

#include <NCollection_DataMap.hxx>

//! What dragging with a mouse button does.
enum AIS_MouseGesture : int
{
  AIS_MouseGesture_NONE = 0,
  AIS_MouseGesture_SelectRectangle = 1, //!< rubber-band selection
  AIS_MouseGesture_SelectLasso = 2,     //!< polygon (lasso) selection
  AIS_MouseGesture_Zoom = 3,            //!< zoom by vertical motion
  AIS_MouseGesture_Pan = 4,             //!< move the view
  AIS_MouseGesture_RotateOrbit = 5,     //!< turn the camera around the rotation centre
  AIS_MouseGesture_RotateView = 6       //!< turn the view direction around the eye
};

//! Gesture of a mouse button combined with modifier flags (Aspect_VKeyMouse | Aspect_VKeyFlags).
typedef NCollection_DataMap<unsigned int, AIS_MouseGesture> AIS_MouseGestureMap;

#endif
