#ifndef Interface_ParamType_HeaderFile
#define Interface_ParamType_HeaderFile

//! The kind of value a parameter holds.
enum Interface_ParamType : int
{
  Interface_ParamMisc,
  Interface_ParamInteger,
  Interface_ParamReal,
  Interface_ParamIdent,
  Interface_ParamVoid,
  Interface_ParamText,
  Interface_ParamEnum,
  Interface_ParamLogical,
  Interface_ParamSub,
  Interface_ParamHexa,
  Interface_ParamBinary
};

#endif
