/* The functions a filter plug-in exports, with C linkage, and the check
 * record the host hands to "FltDebug". Every export is optional. Texts are
 * zero-terminated GBK bytes; a text a plug-in returns must stay valid until
 * its next call (the host copies it at once). Plain C, for plug-in authors. */
#ifndef CODEFILTER_PLUGIN_ABI_H
#define CODEFILTER_PLUGIN_ABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A failure count that removes the code whatever the tolerances. */
#define CF_REMOVE_AT_ONCE 999999

/* Which text of the record cf_set_text fills. */
enum CfDebugText { CF_TEXT_FILTER_NAME = 0, CF_TEXT_DEBUG = 1, CF_TEXT_ERR_RANGE = 2 };
/* A row's judgement. */
enum CfJudge { CF_JUDGE_PASS = 0, CF_JUDGE_FAIL = 1, CF_JUDGE_SUPER_FAIL = 2 };

/* The check result of one code: rows go in through add_row, texts through
 * set_text; the plug-in sets the counts and the verdict itself. A filled
 * range text (CF_TEXT_ERR_RANGE) tells the host the verdict is final. */
typedef struct CfDebugRecord {
    void* host;
    void (*add_row)(struct CfDebugRecord* record, const char* condition, const char* value, int32_t judge);
    void (*set_text)(struct CfDebugRecord* record, int32_t which, const char* text);
    int32_t err_count;     /* conditions failed */
    int32_t sup_err_count; /* conditions failed beyond the super limit */
    int32_t total_err;     /* the filter's verdict: 0 passes, 1 fails */
} CfDebugRecord;

typedef const char* (*CfGetTextFn)(void);              /* GetFilterName, GetVersion, GetAuthor, GetFilterStr */
typedef void (*CfSetFilterStrFn)(const char* settings); /* SetFilterStr */
typedef uint8_t (*CfOpenFn)(int32_t unused);           /* Open: nonzero when the user accepted */
typedef uint8_t (*CfPrepareFn)(void);                   /* Prepare: nonzero when the settings are usable */
typedef int32_t (*CfExecuteFn)(const char* code);       /* Execute: failed conditions of a code */
typedef const char* (*CfDebugFn)(const char* code, int32_t showAll);                      /* Debug */
typedef void (*CfFltDebugFn)(CfDebugRecord* record, const char* code, int32_t showAll); /* FltDebug */

#ifdef __cplusplus
}
#endif

#endif
