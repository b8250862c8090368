#ifndef OpenGl_ShaderProgramDumpLevel_HeaderFile
#define OpenGl_ShaderProgramDumpLevel_HeaderFile

//! How much of each GLSL program the driver writes to the messenger (gravity trace) when it builds it.
enum OpenGl_ShaderProgramDumpLevel : int
{
  OpenGl_ShaderProgramDumpLevel_Off = 0,   //!< nothing
  OpenGl_ShaderProgramDumpLevel_Short = 1, //!< the program's name and the variant built
  OpenGl_ShaderProgramDumpLevel_Full = 2   //!< also the full source of each stage
};

#endif
