#ifndef Prs3d_TypeOfHighlight_HeaderFile
#define Prs3d_TypeOfHighlight_HeaderFile

//! Kinds of highlight a context keeps a style for.
enum Prs3d_TypeOfHighlight : int
{
  Prs3d_TypeOfHighlight_None = 0,      //!< no highlight: the default drawer
  Prs3d_TypeOfHighlight_Selected,      //!< selected objects
  Prs3d_TypeOfHighlight_Dynamic,       //!< the object under the pointer
  Prs3d_TypeOfHighlight_LocalSelected, //!< selected parts of objects
  Prs3d_TypeOfHighlight_LocalDynamic,  //!< the part under the pointer
  Prs3d_TypeOfHighlight_SubIntensity   //!< objects shown dimmed
};

enum
{
  Prs3d_TypeOfHighlight_NB = Prs3d_TypeOfHighlight_SubIntensity + 1
};

#endif
