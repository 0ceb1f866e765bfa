@echo off
echo Tárgyi eszköz
