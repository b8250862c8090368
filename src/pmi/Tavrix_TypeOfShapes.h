#ifndef Tavrix_TypeOfShapes_HeaderFile
#define Tavrix_TypeOfShapes_HeaderFile

//! A kind of attachment shapes of a PMI object: its own, or those of the
//! datums its tolerance references, in the order the importer met them.
enum Tavrix_TypeOfShapes : int
{
  Tavrix_TOS_Attachment = 0,
  Tavrix_TOS_Datum1 = 1,
  Tavrix_TOS_Datum2 = 2,
  Tavrix_TOS_Datum3 = 3,
  Tavrix_TOS_Datum4 = 4
};

#endif
