#ifndef Aspect_TypeOfHighlightMethod_HeaderFile
#define Aspect_TypeOfHighlightMethod_HeaderFile

//! How a highlighted presentation is shown.
enum Aspect_TypeOfHighlightMethod : int
{
  Aspect_TOHM_COLOR = 0, //!< drawn again in the highlight colour
  Aspect_TOHM_BOUNDBOX   //!< its bounding box is drawn in the highlight colour
};

#endif
