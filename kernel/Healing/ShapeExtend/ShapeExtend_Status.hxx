#ifndef ShapeExtend_Status_HeaderFile
#define ShapeExtend_Status_HeaderFile

//! Outcome flags of the healing tools. DONE1..DONE8 and FAIL1..FAIL8 are
//! single flags; DONE and FAIL stand for "any done" and "any fail".
enum ShapeExtend_Status : int
{
  ShapeExtend_OK = 0,
  ShapeExtend_DONE1,
  ShapeExtend_DONE2,
  ShapeExtend_DONE3,
  ShapeExtend_DONE4,
  ShapeExtend_DONE5,
  ShapeExtend_DONE6,
  ShapeExtend_DONE7,
  ShapeExtend_DONE8,
  ShapeExtend_DONE,
  ShapeExtend_FAIL1,
  ShapeExtend_FAIL2,
  ShapeExtend_FAIL3,
  ShapeExtend_FAIL4,
  ShapeExtend_FAIL5,
  ShapeExtend_FAIL6,
  ShapeExtend_FAIL7,
  ShapeExtend_FAIL8,
  ShapeExtend_FAIL
};

#endif
