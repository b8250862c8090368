#ifndef TNaming_Evolution_HeaderFile
#define TNaming_Evolution_HeaderFile

//! How the shapes of a named shape came to be.
enum TNaming_Evolution : int
{
  TNaming_PRIMITIVE, //!< new shapes made from nothing recorded
  TNaming_GENERATED, //!< new shapes generated from old ones
  TNaming_MODIFY,    //!< old shapes modified into new ones
  TNaming_DELETE,    //!< old shapes deleted
  TNaming_REPLACE,   //!< old shapes replaced by new ones
  TNaming_SELECTED   //!< new shapes selected in old (context) shapes
};

#endif
