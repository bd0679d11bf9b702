# Writes OUTPUT, a source file that holds one digest of FILES.
foreach(file IN LISTS FILES)
    file(MD5 ${file} one)
    string(MD5 digest "${digest}${one}")
endforeach()
file(WRITE ${OUTPUT} "namespace pack {\nextern const char* const kTemplateDigest = \"${digest}\";\n}\n")
