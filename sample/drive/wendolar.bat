@echo off
echo Házipénztár
