// The record file made from words.txt, included byte for byte: the assembler
// takes megabytes of data in a blink where a C++ array literal would not.
    .section .rodata.qs_wordlist, "a", @progbits
    .balign 16
    .globl qs_wordlist_begin
    .type qs_wordlist_begin, @object
qs_wordlist_begin:
    .incbin QS_WORDLIST_FILE
    .globl qs_wordlist_end
qs_wordlist_end:
    .size qs_wordlist_begin, qs_wordlist_end - qs_wordlist_begin

    .section .note.GNU-stack, "", @progbits
