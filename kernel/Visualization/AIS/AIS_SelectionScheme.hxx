#ifndef AIS_SelectionScheme_HeaderFile
#define AIS_SelectionScheme_HeaderFile

//! How newly picked owners change the current selection.
enum AIS_SelectionScheme : int
{
  AIS_SelectionScheme_UNKNOWN = -1,
  AIS_SelectionScheme_Replace = 0,  //!< clear, then add the picked owners
  AIS_SelectionScheme_Add,          //!< add the picked owners
  AIS_SelectionScheme_Remove,       //!< remove the picked owners
  AIS_SelectionScheme_XOR,          //!< toggle the picked owners
  AIS_SelectionScheme_Clear,        //!< clear the selection
  AIS_SelectionScheme_ReplaceExtra  //!< replace; a single owner picked again is deselected
};

#endif
